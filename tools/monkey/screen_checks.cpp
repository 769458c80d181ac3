#include "monkey/screen_checks.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/settings.h"
#include "frontends/common/icu_case_folding.h"
#include "game/own_word_list.h"

namespace vantrel::monkey {
namespace {

// The game's keys and the values it writes under them.
bool acceptable(std::string_view key, int value) {
  if (key == "AudioSource_app") return value == 0 || value == 1;
  if (key == "number_players") return value == 0 || (value >= 3 && value <= 20);
  if (key == "language_choice") return value >= 0 && value <= 12;
  if (key == "timer_seconds") return value >= 30 && value <= 600 && value % 30 == 0;
  if (key == "use_own_words") return value == 0 || value == 1;
  return false;
}

// Within this much of the second, frame times summed in a different order may fall either way.
constexpr double kTimeSlack = 1e-4;

bool shown_named(engine::Engine& engine, std::string_view name) {
  engine::GameObject* o = engine.find_by_name(name);
  return o && o->shown();
}

}  // namespace

int StoredSettings::get(const std::string& key) const {
  const auto it = values.find(key);
  return it == values.end() ? 0 : it->second;
}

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
  for (const auto& [key, value] : texts) {
    if (key != game::kOwnWordsKey) {
      stored.problem = "the settings file " + path + " holds a text under " + key;
      return stored;
    }
    // The game stores only lists it would load again: a damaged one is a fault of the game.
    struct Silent final : platform::DebugLog {
      std::string line;
      void log(std::string_view l) override { line = l; }
      void error(std::string_view l) override { line = l; }
    } log;
    engine::MemorySettings settings;
    settings.set_text(key, value);
    stored.own_words = game::load_own_words(settings, log, frontends::IcuCaseFolding{});
    if (!log.line.empty()) stored.problem = "the settings file " + path + ": " + log.line;
  }
  return stored;
}

std::string check_sound_buttons(engine::Engine& engine, const StoredSettings& stored) {
  const bool on = shown_named(engine, "button_audio_on"), off = shown_named(engine, "button_audio_off");
  const bool music_off = stored.get("AudioSource_app") == 1;
  if (on == off || off != music_off) {
    return std::string("the music buttons show ") + (on ? "on" : "") + (off ? " off" : "") +
           " while the stored choice is music " + (music_off ? "off" : "on");
  }
  const bool play = shown_named(engine, "Boton_Sound_Play"), mute = shown_named(engine, "Boton_Sound_Mute");
  const bool silent = engine.master_volume() == 0;
  if (play == mute || mute != silent) {
    return std::string("the mute buttons do not match the master volume ") + (silent ? "0" : "1");
  }
  return {};
}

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
  if (!sure) return {};
  if (shown_named(engine, "text_back_button") != expected) {
    return std::string("the back-key hint is ") + (expected ? "hidden" : "shown") + " " +
           (expected ? "less" : "more") + " than one second after the last back press";
  }
  return {};
}

}  // namespace vantrel::monkey
