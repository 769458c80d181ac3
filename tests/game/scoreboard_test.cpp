// Scores over an evening: points follow names (ignoring case) or seats, survive a restart in the
// settings, and a damaged text reads as no scores with one log line.

#include "game/scoreboard.h"

#include <gtest/gtest.h>

#include "engine/settings.h"
#include "support/recording_log.h"

namespace vantrel::game_tests {
namespace {

using game::Scoreboard;
using game::ScoreEntry;
using testing::RecordingLog;

TEST(Scoreboard, PointsFollowTheNamesWhereverTheySitAndSeatsWithoutNames) {
  Scoreboard board;
  // Points and names are matched by position. Ana and Chloé start with 1 and Ben with 0. The next
  // round adds 2 to Ben, 1 to Ana and 1 to Chloé, which leaves all three at 2.
  board.add_round({1, 0, 1}, {"Ana", "Ben", "Chloé"});
  // Another game: Ben first, Ana written otherwise, a newcomer.
  board.add_round({2, 1, 0, 1}, {"Ben", "ANA", "Dev", "chloé"});
  EXPECT_EQ(board.points_of_name("ana"), 2);
  EXPECT_EQ(board.points_of_name("Ben"), 2);
  EXPECT_EQ(board.points_of_name("Chloé"), 2);
  EXPECT_EQ(board.points_of_name("Dev"), 0);
  EXPECT_EQ(board.points_of_name("Eve"), 0);
  // Lines come in the order and spelling of the names passed in, not those stored. An entry with a
  // name has seat 0, and an entry by seat has an empty name.
  EXPECT_EQ(board.lines_for(4, {"Ben", "ANA", "Dev", "chloé"}),
            (std::vector<ScoreEntry>{{"Ben", 0, 2}, {"ANA", 0, 2}, {"Dev", 0, 0}, {"chloé", 0, 2}}));

  // Without names, by seat; the names keep theirs.
  board.add_round({0, 2, 0}, {});
  // Without names the position plus one is the seat, so seat 2 collects 2 and 2. Seat 4 never
  // played but still gets a line with 0 below, because four lines are asked for.
  board.add_round({1, 2, 0}, {});
  EXPECT_EQ(board.points_of_seat(1), 1);
  EXPECT_EQ(board.points_of_seat(2), 4);
  EXPECT_EQ(board.points_of_seat(3), 0);
  EXPECT_EQ(board.lines_for(4, {}), (std::vector<ScoreEntry>{{"", 1, 1}, {"", 2, 4}, {"", 3, 0}, {"", 4, 0}}));
  EXPECT_EQ(board.points_of_name("Ana"), 2);

  board.reset();
  EXPECT_TRUE(board.entries().empty());
  EXPECT_EQ(board.points_of_name("Ana"), 0);
}

TEST(Scoreboard, KeptInTheSettings) {
  engine::MemorySettings settings;
  RecordingLog log;
  Scoreboard board = Scoreboard::load(settings, log);
  EXPECT_TRUE(board.entries().empty());
  board.add_round({2, 0, 1}, {"Ana María", "Ben", "駱駝"});
  board.add_round({1, 1}, {});
  ASSERT_TRUE(board.store(settings));
  // Entries with 0 points are written too, as Ben's line shows. Tabs separate the fields, so a
  // name may contain spaces.
  EXPECT_EQ(settings.get_text(game::kScoresKey), "n\t2\tAna María\nn\t0\tBen\nn\t1\t駱駝\ns\t1\t1\ns\t1\t2");
  const Scoreboard again = Scoreboard::load(settings, log);
  EXPECT_EQ(again.entries(), board.entries());
  EXPECT_EQ(again.points_of_name("ana maría"), 2);
  EXPECT_EQ(again.points_of_seat(2), 1);
  EXPECT_TRUE(log.lines.empty());
}

TEST(Scoreboard, ADamagedTextReadsAsNoScores) {
  // One bad line discards the whole text: in "s\t1\t2\ns\t3\t2" the first line is fine alone, but
  // the repeated seat empties the board. Names that differ only in case count as repeats too.
  // Points must be plain digits, so even a plus sign is refused, and a line break after the last
  // entry is damage as well.
  const std::string damaged[] = {
      "x\t1\tAna",
      "n\t1",
      "n\t-1\tAna",
      "n\t+1\tAna",
      "n\t1000000\tAna",
      "n\t1\t",
      "n\t1\t Ana",
      "n\t1\tA\x01na",
      "n\t1\tAna\nn\t2\tANA",
      "s\t1\t0",
      "s\t1\tx",
      "s\t1\t2\ns\t3\t2",
      "n\t1\t" + std::string(25, 'a'),
      "n\t1\tAna\n",
      "\n",
  };
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    engine::MemorySettings settings;
    RecordingLog log;
    settings.set_text(game::kScoresKey, text);
    EXPECT_TRUE(Scoreboard::load(settings, log).entries().empty());
    EXPECT_EQ(log.count_prefix("scores: the stored scores are damaged"), 1);
  }
}

TEST(Scoreboard, PointsStopAtTheTopAndTheOldestEntriesGoBeyondTheLimit) {
  Scoreboard board;
  board.add_round({game::kMostPoints - 1}, {"Ana"});
  // The sum would be four above the top, so it is cut to kMostPoints.
  board.add_round({5}, {"Ana"});
  EXPECT_EQ(board.points_of_name("Ana"), game::kMostPoints);
  board.add_round({-3}, {"Ana"});
  EXPECT_EQ(board.points_of_name("Ana"), game::kMostPoints) << "a round takes no points away";

  // Ana plays on while many others come and go: she keeps her score, the first newcomers go.
  for (std::size_t i = 0; i < game::kMostScoreEntries + 10; ++i) {
    // Ana and the guests make kMostScoreEntries + 11 names, so eleven have to go. Ana was added
    // first, yet she stays because each round makes her entry recent again; age counts from the
    // last game played, not the first.
    board.add_round({1, 1}, {"Ana", "guest " + std::to_string(i)});
  }
  EXPECT_EQ(board.entries().size(), game::kMostScoreEntries);
  EXPECT_EQ(board.points_of_name("Ana"), game::kMostPoints);
  // A dropped name reads as 0, just like one that never played.
  EXPECT_EQ(board.points_of_name("guest 0"), 0);
  EXPECT_EQ(board.points_of_name("guest " + std::to_string(game::kMostScoreEntries + 9)), 1);
  // What it keeps, it reads again.
  std::vector<ScoreEntry> read;
  std::string problem;
  // The board is now full and holds a top score, so this checks that the reader's limits accept
  // all that the writer can produce. If they did not, the next load would treat the text as
  // damaged and lose every score.
  EXPECT_TRUE(Scoreboard::parse(board.serialize(), read, problem)) << problem;
  EXPECT_EQ(read, board.entries());
}

}  // namespace
}  // namespace vantrel::game_tests
