/*
 * Compares what the game stores and shows with the rules it must keep, and returns a sentence for
 * the first mismatch or an empty string. read_settings parses the settings file, tests the numbers
 * against fixed ranges and passes the texts through the game's own loaders. Its StoredSettings
 * then serves the checks that set the screen against the stored choices. The other checks read the
 * engine's objects by name, with BackHint supplying the expected state of the back-key hint.
 */
#include "monkey/screen_checks.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "game/DiscussionTimer.h"
#include "game/own_word_list.h"
#include "game/player_count.h"
#include "game/player_names.h"
#include "game/round_draws.h"
#include "game/scoreboard.h"
#include "game/word_deck.h"
#include "platform/language_choice.h"
#include "platform/setting_keys.h"

namespace vantrel::monkey {
namespace {

// The game's keys and the values it writes under them.
bool acceptable(std::string_view key, int value) {
  // A key that matches none of these tests is refused, so a new integer setting of the game needs
  // its own line here. The timer length must be a multiple of 30 from 30 to 600: 90 passes, 45 and
  // 630 do not.
  if (key == platform::kAudioSourceAppKey) return value == 0 || value == 1;
  if (key == platform::kNumberPlayersKey) return value == 0 || (value >= 3 && value <= 20);
  if (key == platform::kLanguageChoiceKey) return value == 0 || platform::chosen_language(value).has_value();
  if (key == platform::kTimerSecondsKey) return value >= 30 && value <= 600 && value % 30 == 0;
  if (key == platform::kUseOwnWordsKey) return value == 0 || value == 1;
  if (key == game::kLastPlayerCountKey) return value >= game::kFewestPlayers && value <= game::kMostPlayers;
  if (key == game::kVantrelCountKey) return value >= 1 && value <= game::kMostVantrels;
  if (key == game::kUseNamesKey) return value == 0 || value == 1;
  return false;
}

// The game stores only what it would read again: a damaged text is a fault of the game. A deck
// must belong to its list, except the own words' deck right after the own words changed (the
// next deal starts it anew).
std::string check_text(std::string_view key, const std::string& value, const std::vector<std::string>& own_words) {
  // Keeps the last line a loader logs. The loaders' results are dropped, so this line is how a
  // damaged text is noticed: whatever they log becomes the problem, and silence means the text is
  // good.
  struct Silent final : platform::DebugLog {
    std::string line;
    void log(std::string_view l) override { line = l; }
    void error(std::string_view l) override { line = l; }
  } log;
  engine::MemorySettings settings;
  settings.set_text(key, value);
  if (key == platform::kOwnWordsKey) {
    game::load_own_words(settings, log, frontends::IcuCaseFolding{});
  } else if (key == game::kPlayerNamesKey) {
    game::load_player_names(settings, log);
  } else if (key == game::kScoresKey) {
    game::Scoreboard::load(settings, log);
  } else if (key.substr(0, game::kWordDeckKeyPrefix.size()) == game::kWordDeckKeyPrefix) {
    const std::string_view name = key.substr(game::kWordDeckKeyPrefix.size());
    const auto list = game::list_of_deck(name);
    if (!list && name != game::kOwnWordsDeck) return "a text under " + std::string(key);
    words::WordList own(own_words.begin(), own_words.end());
    std::string problem;
    // The parse runs against the list named in the key, or against the own words when the key
    // names their deck. Just one failure is let through: the own words' deck reporting
    // kDeckOfAnotherList. With a built-in list, the same report is a problem.
    if (!game::WordDeck::parse(value, list ? *words::build_list(*list) : own, problem) &&
        (list || problem != game::kDeckOfAnotherList)) {
      return std::string(key) + ": " + problem;
    }
  } else {
    return "a text under " + std::string(key);
  }
  return log.line;
}

// Within this much of the second, frame times summed in a different order may fall either way.
constexpr double kTimeSlack = 1e-4;

// An object missing from the scene counts as not shown, so callers need no separate null test.
bool shown_named(engine::Engine& engine, std::string_view name) {
  engine::GameObject* o = engine.find_by_name(name);
  return o && o->shown();
}

}  // namespace

// A key that was not stored reads as 0, the same as a stored 0.
int StoredSettings::get(const std::string& key) const {
  const auto it = values.find(key);
  return it == values.end() ? 0 : it->second;
}

// Stops at the first problem and returns what was gathered so far. `texts` is filled in last, so a
// result with a problem has no texts, although its values and own words may already be set.
StoredSettings read_settings(const std::string& path) {
  StoredSettings stored;
  std::ifstream in(path, std::ios::binary);
  if (!in) return stored;
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (text.empty()) {
    stored.problem = "the settings file " + path + " is empty";
    return stored;
  }
  std::string problem;
  stored.values = engine::FileSettings::parse(text, problem);
  if (!problem.empty()) {
    stored.problem = "the settings file " + path + " does not parse: " + problem;
    return stored;
  }
  for (const auto& [key, value] : stored.values) {
    if (!acceptable(key, value)) {
      stored.problem = "the settings file " + path + " holds " + key + "=" + std::to_string(value);
      return stored;
    }
  }
  const auto texts = engine::FileSettings::parse_texts(text, problem);
  if (!problem.empty()) {
    stored.problem = "the settings file " + path + " does not parse: " + problem;
    return stored;
  }
  // The own words first: the deck of the own words is read against them.
  if (const auto own_words = texts.find(platform::kOwnWordsKey); own_words != texts.end()) {
    engine::MemorySettings settings;
    settings.set_text(own_words->first, own_words->second);
    struct Silent final : platform::DebugLog {
      void log(std::string_view) override {}
      void error(std::string_view) override {}
    } quiet;
    stored.own_words = game::load_own_words(settings, quiet, frontends::IcuCaseFolding{});
  }
  // A text is read again only when it changed: the decks' lists take a while to build.
  static std::map<std::string, std::string, std::less<>> checked;
  const auto own = texts.find(platform::kOwnWordsKey);
  const std::string own_text = own == texts.end() ? std::string() : own->second;
  for (const auto& [key, value] : texts) {
    // The own words are part of the remembered text because the verdict on their deck depends on
    // them: when they change, every stored text is checked again. The zero character marks where
    // one part ends and the other begins.
    const std::string seen = value + '\0' + own_text;
    if (const auto it = checked.find(key); it != checked.end() && it->second == seen) continue;
    if (std::string problem = check_text(key, value, stored.own_words); !problem.empty()) {
      stored.problem = "the settings file " + path + " holds " + problem;
      return stored;
    }
    // Reached just for texts that passed, so a bad text is tested and reported again on the next
    // read.
    checked[key] = seen;
  }
  stored.texts = texts;
  return stored;
}

// An empty result stands for a game without names: the switch is not 1, no names are stored, or
// fewer than kFewestNamedPlayers could be loaded.
std::vector<std::string> stored_names_in_play(const StoredSettings& stored) {
  if (stored.get(std::string(platform::kUseNamesKey)) != 1) return {};
  const auto it = stored.texts.find(platform::kPlayerNamesKey);
  if (it == stored.texts.end()) return {};
  struct Quiet final : platform::DebugLog {
    void log(std::string_view) override {}
    void error(std::string_view) override {}
  } quiet;
  engine::MemorySettings settings;
  settings.set_text(it->first, it->second);
  std::vector<std::string> names = game::load_player_names(settings, quiet);
  return names.size() >= game::kFewestNamedPlayers ? names : std::vector<std::string>();
}

std::string check_sound_buttons(engine::Engine& engine, const StoredSettings& stored) {
  const bool on = shown_named(engine, "button_audio_on"), off = shown_named(engine, "button_audio_off");
  const bool music_off = stored.get(std::string(platform::kAudioSourceAppKey)) == 1;
  // `on == off` catches both buttons showing as well as neither. The stored value 1 means music
  // off, so a file without the key expects the "on" button.
  if (on == off || off != music_off) {
    return std::string("the music buttons show ") + (on ? "on" : "") + (off ? " off" : "") +
           " while the stored choice is music " + (music_off ? "off" : "on");
  }
  const bool play = shown_named(engine, "Boton_Sound_Play"), mute = shown_named(engine, "Boton_Sound_Mute");
  const bool silent = engine.master_volume() == 0;
  // The mute button is matched with the engine's volume, not with the settings file: it must show
  // exactly when the master volume is 0.
  if (play == mute || mute != silent) {
    return std::string("the mute buttons do not match the master volume ") + (silent ? "0" : "1");
  }
  return {};
}

// With a press frame ending at 10.0, a time of 10.5 gives true and 11.5 gives false, both sure. At
// 11.00005 the elapsed time is within kTimeSlack of the second, so `sure` is false and the
// returned value must not be relied on.
bool BackHint::shown_at(double time, bool& sure) const {
  if (!pressed_) {
    sure = true;
    return false;
  }
  const double elapsed = time - press_time_;
  sure = std::fabs(elapsed - 1.0) > kTimeSlack;
  return elapsed < 1.0;
}

std::string check_back_hint(engine::Engine& engine, const BackHint& hint) {
  bool sure = true;
  const bool expected = hint.shown_at(engine.time(), sure);
  // Too close to the second to tell, so either look of the hint is accepted.
  if (!sure) return {};
  if (shown_named(engine, "text_back_button") != expected) {
    return std::string("the back-key hint is ") + (expected ? "hidden" : "shown") + " " + (expected ? "less" : "more") +
           " than one second after the last back press";
  }
  return {};
}

std::string check_offline_overlay(engine::Engine& engine, bool chosen) {
  if (!chosen) return {};
  if (shown_named(engine, "message_internet") || shown_named(engine, "black_image_internet")) {
    return "the no-connection overlay shows although the players chose to play without a connection";
  }
  return {};
}

std::string check_timer(engine::Engine& engine) {
  engine::GameObject* holder = engine.find_by_name("DiscussionTimer");
  const game::DiscussionTimer* timer = holder ? holder->find_component<game::DiscussionTimer>() : nullptr;
  engine::GameObject* run = engine.find_by_name("Timer");
  // Without a timer, or while its "Timer" object is hidden, there is nothing to compare and the
  // check passes.
  if (!timer || !run || !run->shown()) return {};
  using State = game::DiscussionTimer::State;
  const State state = timer->state();
  const bool running = state == State::Running;
  if (shown_named(engine, "Timer_running") != running) return "the timer's running look does not match its state";
  if (shown_named(engine, "Timer_alarm") != (state == State::TimeUp))
    return "the timer's alarm does not match its state";
  if (running && !(shown_named(engine, "TimerMinus_off") && shown_named(engine, "TimerPlus_off"))) {
    return "the timer runs while its minus or plus looks on";
  }
  engine::GameObject* text = engine.find_by_name("timer_text");
  const std::string length = game::DiscussionTimer::clock_text(timer->length());
  // Compared in the Ready state alone, since that is when the text has to equal the chosen length.
  if (state == State::Ready && text && text->label_widget()->text() != length) {
    return "the waiting timer shows " + text->label_widget()->text() + ", not its length " + length;
  }
  return {};
}

}  // namespace vantrel::monkey
