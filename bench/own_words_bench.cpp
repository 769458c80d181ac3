// Twenty rounds dealt from 500 stored own words of 40 letters, against twenty rounds with the
// switch on and an empty list (the built-in words). A round is a game of three players on the
// game screen, every card flipped and passed on, and the replay that deals the next one; the
// twenty start from a new launch, so that each unit also reads the stored list afresh, as a
// program just started does.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bench_app.h"
#include "benchmarks.h"
#include "game/own_word_list.h"
#include "paired.h"
#include "platform/utf8.h"
#include "scenes/app.h"

namespace vantrel::bench {
namespace {

constexpr int kRounds = 20;
constexpr int kPlayers = 3;
constexpr int kOwnWords = 500;
constexpr int kLetters = 40;

// Letters of three alphabets, so that the words are not all plain ASCII: German, Ukrainian and
// Turkish, small and capital.
const std::vector<std::u32string>& alphabets() {
  static const std::vector<std::u32string> all = {
      U"aäbcdefghijklmnoöpqrsßtuüvwxyzAÄBCDEFGHIJKLMNOÖPQRSTUÜVWXYZ",
      U"абвгґдеєжзиіїйклмнопрстуфхцчшщьюяАБВГҐДЕЄЖЗИІЇЙКЛМНОПРСТУФХЦЧШЩЬЮЯ",
      U"abcçdefgğhıijklmnoöprsştuüvyzABCÇDEFGĞHIİJKLMNOÖPRSŞTUÜVYZ",
  };
  return all;
}

// The i-th word: 40 letters of one alphabet, the first three spelling i, the rest a pattern, so
// that no two are the same in any case.
std::string own_word(int i) {
  const std::u32string& letters = alphabets()[static_cast<std::size_t>(i) % alphabets().size()];
  const std::size_t small = letters.size() / 2;  // the small letters come first
  std::string word;
  int rest = i;
  for (int k = 0; k < 3; ++k, rest /= static_cast<int>(small)) {
    platform::append_utf8(word, letters[static_cast<std::size_t>(rest) % small]);
  }
  for (int k = 3; k < kLetters; ++k)
    platform::append_utf8(word, letters[static_cast<std::size_t>(k * 7 + i) % letters.size()]);
  return word;
}

const std::vector<std::string>& own_words() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> out;
    out.reserve(kOwnWords);
    for (int i = 0; i < kOwnWords; ++i) out.push_back(own_word(i));
    return out;
  }();
  return words;
}

void tap(QuietEngine& quiet, const std::string& name) {
  engine::FrameInput input;
  input.taps.push_back(name);
  quiet.engine.frame(1.0f / 60, input);
}

bool shown(QuietEngine& quiet, const char* name) {
  const engine::GameObject* o = quiet.engine.find_by_name(name);
  return o && o->shown();
}

// One game to its end, as the players pass the device on: the times of the driver's script of
// a whole game.
void play_round(QuietEngine& quiet) {
  quiet.frames(114);
  for (int player = 0; player < kPlayers; ++player) {
    tap(quiet, "button_flip_card");
    quiet.frames(36);
    tap(quiet, "button_left_card");
    quiet.frames(276);
  }
  if (!shown(quiet, "replay")) throw std::runtime_error("a round did not reach the end of its game");
}

// A new launch of the game screen with the stored list, then twenty rounds.
Runner rounds(bool with_words) {
  auto quiet = std::make_shared<QuietEngine>();
  quiet->settings.set_int(game::kUseOwnWordsKey, 1);
  quiet->settings.set_int("number_players", kPlayers);
  if (with_words && !game::store_own_words(quiet->settings, own_words()))
    throw std::runtime_error("the words were not stored");
  return [quiet, with_words](std::int64_t count) {
    for (std::int64_t i = 0; i < count; ++i) {
      scenes::reset_process_state();
      quiet->launch("Word");
      for (int round = 0; round < kRounds; ++round) {
        if (round > 0) tap(*quiet, "replay");
        play_round(*quiet);
      }
      const std::string dealt(quiet->engine.find_by_name("texto_palabra")->label()->text());
      const bool own = std::find(own_words().begin(), own_words().end(), dealt) != own_words().end();
      if (own != with_words) throw std::runtime_error("the deal drew \"" + dealt + "\", not from the expected list");
    }
  };
}

}  // namespace

void register_own_words_benchmarks() {
  register_paired("own_words/20_rounds_500_words", "20 rounds with an empty list", [] {
    return Paired{rounds(true), rounds(false)};
  })->Unit(benchmark::kMillisecond);
}

}  // namespace vantrel::bench
