// Any stored word deck or scores: no crash and no undefined behaviour; a deck or scores that read
// without a problem, written out again, read back as the same deck or scores; a deck read deals
// only indices of its list, and a deck that was dealt from writes a text that reads again.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/scoreboard.h"
#include "game/word_deck.h"

namespace {

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "stored rules: %s\n", what);
  std::abort();
}

// Deals in a fixed order, so that a run is repeatable.
class Counting final : public vantrel::platform::Random {
 public:
  int uniform_int(int min, int max) override {
    return max <= min ? min : min + static_cast<int>(next_++ % (max - min + 1));
  }

 private:
  unsigned next_ = 0;
};

// Texts in memory; integers are not used here.
class Texts final : public vantrel::platform::SettingsStore {
 public:
  int get_int(std::string_view) override { return 0; }
  bool set_int(std::string_view, int) override { return false; }
  std::string get_text(std::string_view key) override { return key == key_ ? value_ : std::string(); }
  bool set_text(std::string_view key, std::string_view value) override {
    key_ = key;
    value_ = value;
    return true;
  }

 private:
  std::string key_, value_;
};

class Quiet final : public vantrel::platform::DebugLog {
 public:
  std::string said;
  void log(std::string_view line) override { said = line; }
  void error(std::string_view line) override { said = line; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using vantrel::game::Scoreboard;
  using vantrel::game::WordDeck;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  static const vantrel::words::WordList kList = {"apple", " Pear ", "APPLE", "pear", "plum", "Дом", "дом", "駱駝"};

  std::string problem;
  if (auto deck = WordDeck::parse(text, kList, problem)) {
    const std::string written = deck->serialize();
    std::string again;
    const auto reread = WordDeck::parse(written, kList, again);
    if (!reread || reread->serialize() != written) fail("a written deck reads back differently");
    Counting random;
    for (int i = 0; i < 12; ++i) {
      const int index = deck->deal(random);
      if (index < 0 || static_cast<std::size_t>(index) >= kList.size()) fail("a deck dealt outside its list");
      if (!WordDeck::parse(deck->serialize(), kList, again))
        fail(("a dealt deck does not read again: " + again).c_str());
    }
  } else if (problem.empty()) {
    fail("a deck refused without a reason");
  }

  // Scores: read from a store holding the text, written to another and read from that again.
  std::vector<vantrel::game::ScoreEntry> entries;
  if (Scoreboard::parse(text, entries, problem)) {
    for (const auto& e : entries) {
      if (e.points < 0 || e.points > vantrel::game::kMostPoints) fail("a score out of range was read");
    }
    Texts first, second;
    Quiet log;
    first.set_text(vantrel::game::kScoresKey, text);
    const Scoreboard board = Scoreboard::load(first, log);
    if (board.entries() != entries || !log.said.empty()) fail("scores read from the store differ");
    board.store(second);
    if (Scoreboard::load(second, log).entries() != entries || !log.said.empty())
      fail("written scores do not read again");
  }
  return 0;
}
