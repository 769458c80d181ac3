// The monkey on the real scenes, and on scene sets with one fault each, which it must find.

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "game/DiscussionTimer.h"
#include "game/Off_word.h"
#include "game/VantrelVote.h"
#include "game/scoreboard.h"
#include "monkey/monkey.h"
#include "platform/setting_keys.h"
#include "scenes/app.h"
#include "scenes/ui_kit.h"
#include "shell/Check_Version.h"
#include "shell/navigation.h"

namespace vantrel::monkey {
namespace {

// Runs the monkey through run_monkey with a seeded, bounded event count, first on the real
// application and then on copies of it with one scene altered. The real runs must end without a
// violation, and their counters must show that the interesting parts were reached. For the altered
// ones, with_scene swaps in a builder that makes the normal scene and then spoils it, often
// through a Hook whose steps are filled in after the scene is built. Such a run must stop with the
// violation text named in its Fault. The closing line is switched off here, so tests that want it
// call closing_line themselves.
MonkeyOptions short_run(std::uint64_t seed, std::uint64_t events) {
  MonkeyOptions options;
  options.seed = seed;
  options.events = events;
  options.closing_line = false;
  return options;
}

// The real application with one scene built differently.
frontends::App with_scene(const std::string& name, std::function<void(engine::Engine&)> build) {
  frontends::App app = real_app();
  // The old function is copied into the capture before the assignment replaces it; calling
  // app.register_scenes from inside would refer to the new function itself. The altered scene is
  // registered after the real ones, so that its builder is the one in force for that name.
  app.register_scenes = [inner = app.register_scenes, name, build = std::move(build)](engine::Engine& engine) {
    inner(engine);
    engine.register_scene(name, build);
  };
  return app;
}

// Usable only while a scene with an "Off_word" object is loaded, because neither lookup is tested
// for null. The hooks therefore call it when they run, not when they are set up.
game::Off_word& game_of(engine::Engine& engine) {
  return *engine.find_by_name("Off_word")->find_component<game::Off_word>();
}

// Runs a component step of the test's choosing on a holder of its own, after the scene's own.
class Hook final : public platform::Component {
 public:
  // Either step may stay empty. The tests before the calls matter, since calling an empty
  // std::function throws std::bad_function_call, which would add a second fault to the scene.
  std::function<void()> on_start, on_update;
  void start() override {
    if (on_start) on_start();
  }
  void update(float) override {
    if (on_update) on_update();
  }
};

// Call it after the scene's own builder. The returned reference lets the caller set a step before
// the scene starts.
Hook& hook(engine::Engine& engine) { return scenes::holder(engine, "Hook").add<Hook>(); }

TEST(Monkey, RealScenesKeepEveryInvariant) {
  // Each seed gets a fresh application and its own output, so a failure prints the report of that
  // run alone.
  for (const std::uint64_t seed : {11u, 12u, 13u}) {
    std::ostringstream out;
    const MonkeyResult r = run_monkey(short_run(seed, 15000), real_app(), out);
    ASSERT_TRUE(r.ok) << out.str();
    EXPECT_EQ(r.events_done, 15000u);
    // The run reached what it checks: whole games, every kind of event, scene changes, launches.
    EXPECT_GT(r.games.finished, 0u) << closing_line(short_run(seed, 15000), r);
    EXPECT_GT(r.games.vantrel_cards, 0u);
    EXPECT_GT(r.counts.scene_changes, 20u);
    EXPECT_GT(r.counts.presses, 100u);
    EXPECT_GT(r.counts.slides, 0u);
    EXPECT_GT(r.counts.backs, 0u);
    // More than one, so a run that was launched a single time fails here.
    EXPECT_GT(r.counts.launches, 1u);
    EXPECT_GT(r.counts.offline_choices, 0u);
  }
}

// With the choice of several Vantrels on "Play", games of two and three Vantrels are dealt and
// checked: each Vantrel's card shows the icon, no other card does, and the reveal names them all.
TEST(Monkey, SeveralVantrelsKeepEveryInvariant) {
  std::ostringstream out;
  const MonkeyResult r = run_monkey(short_run(21, 40000), real_app(), out);
  ASSERT_TRUE(r.ok) << out.str();
  // Without this a run that happened to deal only single-Vantrel games would pass and prove
  // nothing about several.
  EXPECT_GT(r.games.several_vantrels, 0u) << closing_line(short_run(21, 40000), r);
}

// From a settings file with five names switched on and two Vantrels chosen: games dealt by name,
// votes to their end, last guesses and scores, each checked against the cards and the rules.
TEST(Monkey, HostedRoundsKeepEveryInvariant) {
  // The process id keeps test processes that run at the same time from sharing one settings file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vantrel-monkey-hosted-" + std::to_string(::getpid()) + ".settings");
  {
    // The inner block closes the file, and so flushes it, before the run reads it. The doubled
    // backslashes write a backslash and an n, which keeps the whole name list on one line of the
    // file.
    std::ofstream file(path);
    file << "use_names=1\nvantrel_count=2\nplayer_names=\"Anna\\nBen\\nChen\\nDilara\\nЕлена\\nFrançois\"\n";
  }
  MonkeyOptions options = short_run(31, 40000);
  options.settings_path = path.string();
  std::ostringstream out;
  const MonkeyResult r = run_monkey(options, real_app(), out);
  // Removed before the assertion, because a failing ASSERT_TRUE returns from the test at once and
  // would leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(r.ok) << out.str();
  const std::string line = closing_line(options, r);
  EXPECT_GT(r.games.named, 0u) << line;
  EXPECT_GT(r.games.several_vantrels, 0u) << line;
  EXPECT_GT(r.games.votes, 0u) << line;
  EXPECT_GT(r.games.guesses, 0u) << line;
  EXPECT_GT(r.games.rounds_scored, 0u) << line;
}

TEST(Monkey, SameSeedReplaysTheSameRun) {
  std::ostringstream out;
  const MonkeyResult a = run_monkey(short_run(5, 3000), real_app(), out);
  // Runs in the same process right after the first, so state left over from that run would also
  // show up as a difference.
  const MonkeyResult b = run_monkey(short_run(5, 3000), real_app(), out);
  const MonkeyResult c = run_monkey(short_run(6, 3000), real_app(), out);
  // Reduces a result to whole numbers that can be compared at once. Game time is counted in
  // microseconds: 1.5 s becomes 1500000.
  auto key = [](const MonkeyResult& r) {
    return std::vector<std::uint64_t>{
        r.games.started,        r.games.finished,   r.games.cards,
        r.counts.scene_changes, r.counts.taps,      r.counts.frames,
        r.counts.launches,      r.counts.downloads, static_cast<std::uint64_t>(r.counts.game_seconds * 1e6)};
  };
  EXPECT_EQ(key(a), key(b));
  // Guards against a seed that is ignored, with which the comparison above would pass as well.
  EXPECT_NE(key(a), key(c));
}

struct Fault {
  const char* what;
  const char* scene;
  std::function<void(engine::Engine&)> build;
  const char* expected;  // part of the violation text
  // Wall time one event may take. The slow-step case lowers it to 0.15, since its 400 ms sleep
  // would pass under 5.
  double event_limit_seconds = 5;
};

// GoogleTest finds this by argument-dependent lookup and prints the description instead of the
// bytes of the struct.
void PrintTo(const Fault& fault, std::ostream* os) { *os << fault.what; }

class MonkeyFindsFault : public ::testing::TestWithParam<Fault> {};

TEST_P(MonkeyFindsFault, AndReportsItWithTheEventsThatLedToIt) {
  const Fault& fault = GetParam();
  MonkeyOptions options = short_run(3, 100000);
  // The 100000 events are an upper bound: the run is expected to stop at the violation, and
  // events_done then says how far it came.
  options.event_limit_seconds = fault.event_limit_seconds;
  std::ostringstream out;
  const MonkeyResult r = run_monkey(options, with_scene(fault.scene, fault.build), out);
  ASSERT_FALSE(r.ok) << fault.what << ": not found in 100000 events";
  EXPECT_NE(r.violation.find(fault.expected), std::string::npos) << r.violation;
  const std::string report = out.str();
  EXPECT_NE(report.find("VIOLATION after " + std::to_string(r.events_done) + " events (seed 3)"), std::string::npos)
      << report;
  EXPECT_NE(report.find("as a driver script:"), std::string::npos);
  // The command must carry the events done, not the 100000 asked for, so that a replay ends at the
  // violation. With 137 events done it reads "--seed 3 --events 137".
  EXPECT_NE(report.find("vantrel-monkey --seed 3 --events " + std::to_string(r.events_done)), std::string::npos);
}

// Cases are named by index, such as Fault0, because GoogleTest allows no spaces in test names and
// the descriptions have them.
INSTANTIATE_TEST_SUITE_P(
    Faults, MonkeyFindsFault,
    ::testing::Values(
        Fault{"a back key on Play that leads to Information", "Play",
              [](engine::Engine& e) {
                scenes::build_play(e);
                scenes::holder(e, "WrongBack").add<shell::ChangeToInformation>();
              },
              "on \"Play\" the event loaded \"Information\""},
        Fault{"a home button on Credits that leads to Play", "Credits",
              [](engine::Engine& e) {
                scenes::build_credits(e, scenes::AppConfig{});
                // Replaces the handler that the builder gave the button, so a press loads Play
                // only.
                e.find_by_name("NextScene_Home")->button()->on_press = [&e] { e.load("Play"); };
              },
              "requires \"Main\""},
        Fault{"a Vantrel's turn beyond the last player", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                // One past the valid range: with 5 players the turn becomes 6. It is set at start,
                // after the scene has made its own choice.
                hook(e).on_start = [&e] { game_of(e).Random_vantrel = game_of(e).total_players + 1; };
              },
              "is not a whole number from 1 to"},
        Fault{"a flip control that comes back before the next player", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                hook(e).on_update = [&e] {
                  const game::Off_word& g = game_of(e);
                  if (g.time_animation_the_end == 1 && g.time_animation_card < 1) g.button_flip_card->set_active(true);
                };
              },
              "card(s) had been revealed before it"},
        Fault{"an icon that never shows", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                // Repeated on each update, since hiding the icon once at start would be undone
                // when the game shows it.
                hook(e).on_update = [&e] { game_of(e).vantrel_icon->set_active(false); };
              },
              "does not show the icon alone"},
        Fault{"a word dealt again before its deck is used up", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                hook(e).on_start = [&e] {
                  // Static, so it outlives the scene and carries the word from one deal to the
                  // next. At -1 the first start only records its number. If that is 17 and the
                  // next deal draws 4, the 4 is overwritten with 17.
                  static int last = -1;
                  game::Off_word& g = game_of(e);
                  if (last >= 0 && static_cast<std::size_t>(last) < g.words->size()) {
                    // Number and shown text change together, so that the repeat is the only thing
                    // wrong. The bounds test above covers a later word list that is shorter.
                    g.Random_Number = last;
                    g.texto_palabra->set_text((*g.words)[static_cast<std::size_t>(last)]);
                  }
                  last = g.Random_Number;
                };
              },
              "was dealt again from the deck"},
        Fault{"a player-count screen that shows another count than it deals", "Play",
              [](engine::Engine& e) {
                scenes::build_play(e);
                // Only the label changes; the count that the game deals with stays as it was.
                hook(e).on_start = [&e] { e.find_by_name("mitexto")->label()->set_text("21"); };
              },
              "the player-count screen showed 21 players"},
        Fault{"a second Vantrel's card that shows the word", "Word",
              [](engine::Engine& e) {
                // As if the players had chosen three Vantrels.
                e.services().settings.set_int("vantrel_count", 3);
                // Built after the count is stored, so the deal can see three Vantrels.
                scenes::build_word(e);
                hook(e).on_update = [&e] {
                  const game::Off_word& g = game_of(e);
                  // Hides the icon for the last entry of the turns alone. With turns 2 and 5,
                  // player 2 still sees it and player 5 does not, so a check of the first Vantrel
                  // only would miss this.
                  if (g.vantrel_turns.size() > 1 && g.count_players == g.vantrel_turns.back()) {
                    g.vantrel_icon->set_active(false);
                  }
                };
              },
              "does not show the icon alone"},
        Fault{"a request to pass the device after the last card", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                hook(e).on_update = [&e] {
                  const game::Off_word& g = game_of(e);
                  if (g.time_animation_the_end == 1 && g.last_card()) e.find_by_name("pass_device")->set_active(true);
                };
              },
              "pass the device shows after the last card"},
        Fault{"an overlay that forgets the choice to play without a connection", "Main",
              [](engine::Engine& e) {
                scenes::build_main(e, scenes::AppConfig{});
                // The choice is a static member, so it can be cleared without the engine and would
                // otherwise survive a change of scene.
                hook(e).on_start = [] { shell::Check_Version::play_offline = 0; };
              },
              "chose to play without a connection"},
        Fault{"a paused timer that keeps its running look", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                hook(e).on_update = [&e] {
                  const auto* timer = e.find_by_name("DiscussionTimer")->find_component<game::DiscussionTimer>();
                  // Touches the paused state only, so the other states keep the look the game gave
                  // them.
                  if (timer->state() == game::DiscussionTimer::State::Paused)
                    e.find_by_name("Timer_running")->set_active(true);
                };
              },
              "running look does not match"},
        Fault{"a last guess that is always right", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                hook(e).on_start = [&e] {
                  game::VantrelVote& vote = *e.find_by_name("vote_extras")->find_component<game::VantrelVote>();
                  for (int k = 1; k <= 6; ++k) {
                    e.find_by_name("guess_option_" + std::to_string(k))->button()->on_press = [&vote] {
                      // The secret is read at the press, not at start, so whichever of the six
                      // options is tapped guesses the word of the current round.
                      vote.Guess(vote.options().secret);
                    };
                  }
                };
              },
              "was taken as right"},
        Fault{"a round whose points go to the scores twice", "Word",
              [](engine::Engine& e) {
                scenes::build_word(e);
                // The flag is behind a shared pointer because the lambda's own captures are const
                // when it runs, and copies of the function must share it. Each build of the scene
                // starts with a new flag.
                hook(e).on_update = [&e, doubled = std::make_shared<bool>(false)] {
                  const game::VantrelVote& vote = *e.find_by_name("vote_extras")->find_component<game::VantrelVote>();
                  // Waits until the round is scored, since its points are read through round()
                  // below, and then lets the addition happen once.
                  if (!vote.scored() || *doubled) return;
                  *doubled = true;
                  // Loads the stored scores and adds the same round again, so a player who earned
                  // 2 points gets 2 more.
                  game::Scoreboard board = game::Scoreboard::load(e.services().settings, e.services().log);
                  board.add_round(vote.round()->points(), game_of(e).named_players);
                  board.store(e.services().settings);
                };
              },
              "points"},
        Fault{"a setting the game never writes", "Information",
              [](engine::Engine& e) {
                scenes::build_information(e);
                // The key is one the game uses; the value 7 is what must be noticed.
                hook(e).on_start = [&e] { e.services().settings.set_int(platform::kAudioSourceAppKey, 7); };
              },
              "holds AudioSource_app=7"},
        Fault{"a step that throws", "Credits",
              [](engine::Engine& e) {
                scenes::build_credits(e, scenes::AppConfig{});
                // The run has to turn the exception into a violation that carries its text,
                // instead of letting it end the test.
                hook(e).on_start = [] { throw std::runtime_error("broken on purpose"); };
              },
              "broken on purpose"},
        Fault{"a slow step", "Information",
              [](engine::Engine& e) {
                scenes::build_information(e);
                hook(e).on_start = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
              },
              "s of wall time", 0.15}),
    [](const ::testing::TestParamInfo<Fault>& info) { return "Fault" + std::to_string(info.index); });

}  // namespace
}  // namespace vantrel::monkey
