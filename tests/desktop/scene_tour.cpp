/*
 * Plays the real scenes through the headless driver and records which texts are drawn, and by
 * which labels, at chosen moments. Each tour function builds its own Run, feeds it script lines
 * that tap, type and wait, and appends snapshots to a list of states shared by all the tours.
 * Within one Run the game keeps its state from step to step, so the order of taps and waits
 * matters. A step that fails or an expected object that is not shown adds text to the shared
 * problems string, and the tour goes on.
 */
#include "scene_tour.h"

#include <memory>
#include <sstream>

#include "frontends/common/no_network.h"
#include "frontends/headless/driver.h"
#include "scenes/app.h"

namespace vantrel::desktop::testing {
namespace {

// One run of the game from a scene, with no network (so the overlay shows) and no output.
class Run {
 public:
  // Keeps a reference to the caller's problems string, which must outlive the run. The fixed seed
  // makes random choices repeat from one tour to the next, and the tag and scene together begin
  // each problem this run reports.
  Run(const std::string& tag, const std::string& scene, std::string& problems) : problems_(problems) {
    headless::DriverOptions options;
    options.lang = tag;
    options.seed = 7;
    options.version = "1.1";
    options.scene = scene;
    frontends::App app{scenes::kLaunchScene, [](engine::Engine& e) { scenes::register_scenes(e, scenes::AppConfig{}); },
                       scenes::reset_process_state};
    driver_ = std::make_unique<headless::Driver>(options, app, http_, out_, err_);
    where_ = tag + " " + scene;
  }

  // Runs script lines; a line that fails is reported.
  void run(const std::string& lines) {
    std::istringstream in(lines);
    std::string line;
    while (std::getline(in, line)) {
      const frontends::ParsedLine parsed = frontends::parse_line(line);
      const auto* command = std::get_if<std::optional<frontends::Command>>(&parsed);
      if (!command || !*command) continue;
      // Emptied before each command, so that a reported problem quotes only what this command
      // wrote. A failure does not end the loop: the later lines still run, against whatever state
      // the game is in.
      err_.str("");
      if (!driver_->execute(**command, 0)) problems_ += where_ + ": \"" + line + "\" failed: " + err_.str();
    }
  }

  // False both when no object has that name and when it exists but is hidden, so a caller may ask
  // about an object the scene does not have at the moment.
  bool shown(const std::string& name) {
    engine::GameObject* o = driver_->engine().find_by_name(name);
    return o && o->shown();
  }

  // The texts drawn now, each with the name of the label that draws it.
  SceneState capture(std::string name) {
    SceneState state{std::move(name), {}};
    engine::Engine& engine = driver_->engine();
    for (const engine::DrawCommand& c : engine.draw_list()) {
      if (c.kind != engine::DrawKind::Text) continue;
      // The name is found by comparison: a shown label with the same text and the same screen
      // rectangle. The search does not stop at a match, so of two matching labels the one visited
      // later gives its name. A text that no label matches keeps the question mark.
      std::string object = "?";
      engine.for_each_object([&](engine::GameObject& o) {
        const engine::LabelWidget* label = o.label_widget();
        if (label && o.shown() && label->text() == c.text && o.screen_rect() == c.rect) object = o.name();
      });
      state.texts.push_back({object, c});
    }
    return state;
  }

  // A label as it would be drawn, whether it is shown now or not.
  DrawnText label_of(const std::string& name) {
    // If the object is missing or has no label, the result carries the name and a
    // default-constructed command. Otherwise the fields set below come from the label, and the
    // rest of the command keeps its defaults.
    DrawnText text{name, {}};
    engine::GameObject* o = driver_->engine().find_by_name(name);
    if (!o || !o->label_widget()) return text;
    text.command.kind = engine::DrawKind::Text;
    text.command.rect = o->screen_rect();
    text.command.text = o->label_widget()->text();
    text.command.font_size = o->label_widget()->style().size;
    text.command.bold = o->label_widget()->style().bold;
    text.command.align = o->label_widget()->style().align;
    text.command.min_scale = o->label_widget()->style().min_scale;
    return text;
  }

  // Notes the problem instead of stopping, so the caller still captures the state and the later
  // steps still run.
  void expect_shown(const std::string& name, const std::string& state) {
    if (!shown(name)) problems_ += where_ + ": " + name + " is not shown in the state \"" + state + "\"\n";
  }

 private:
  std::string& problems_;
  frontends::NoNetwork http_;
  std::ostringstream out_, err_;
  // Declared after http_, out_ and err_, from which it is built: members are destroyed in reverse
  // order, so the driver goes while the streams it writes to still exist.
  std::unique_ptr<headless::Driver> driver_;
  std::string where_;
};

void tour_main(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Main", problems);
  run.run("wait 0.5");
  run.expect_shown("message_internet", "no connection");
  states.push_back(run.capture("Main: no connection"));
}

void tour_game(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Play", problems);
  run.run("wait 1");
  states.push_back(run.capture("Play"));
  run.run("slide OnValueChanged 20");
  states.push_back(run.capture("Play: 20 players"));
  // Back from 20 to 3 before the game starts, so that three cards are enough to reach its end.
  run.run("slide OnValueChanged 3\ntap NextScene_word\nwait 2");
  states.push_back(run.capture("Word: first player"));
  run.run("back");
  run.expect_shown("text_back_button", "back-key hint");
  states.push_back(run.capture("Word: back-key hint"));
  run.run("wait 1.5");
  // The pass-the-device screen is expected after players 1 and 2 but not after player 3, when the
  // game ends instead. The loop therefore adds five states: three cards and two hand-overs.
  for (int player = 1; player <= 3; ++player) {
    run.run("tap button_flip_card\nwait 0.6");
    states.push_back(run.capture("Word: card of player " + std::to_string(player)));
    run.run("tap button_left_card\nwait 1");
    if (player < 3) {
      run.expect_shown("pass_device", "pass the device");
      states.push_back(run.capture("Word: pass the device after player " + std::to_string(player)));
    }
    // With the 1 second waited above this makes 4.6 seconds, the pause the other tours take in one
    // step after leaving a card.
    run.run("wait 3.6");
  }
  run.expect_shown("replay", "end of game");
  states.push_back(run.capture("Word: end of game"));
}

void tour_information(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Information", problems);
  run.run("wait 0.5");
  states.push_back(run.capture("Information: slide 1"));
  // The slides change with time alone. Snapshots fall at 0.5, 3.5, 6.5, 9.5 and 12.5 seconds, and
  // from the second on the object of that number must be shown, text2 at 3.5 for example.
  for (int slide = 2; slide <= 5; ++slide) {
    run.run("wait 3");
    run.expect_shown("text" + std::to_string(slide), "slide " + std::to_string(slide));
    states.push_back(run.capture("Information: slide " + std::to_string(slide)));
  }
}

void tour_language(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Language", problems);
  run.run("wait 0.5");
  states.push_back(run.capture("Language"));
}

// Own words with every message the screen can give (but the one of a failed write), and a long
// word in the list.
void tour_words(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Words", problems);
  run.run("wait 0.5");
  states.push_back(run.capture("Words: empty"));
  run.run("tap UseOwnWords");
  states.push_back(run.capture("Words: switch on, no words"));
  // Script lines, each with the name of the refusal they lead to. The doubled backslash hands the
  // script parser a backslash and a t, not a tab.
  const std::pair<const char*, const char*> refusals[] = {
      {"type \"   \"\ntap AddWord", "empty"},
      {"type \"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\"\ntap AddWord", "too long"},
      {"type \"a\\tb\"\ntap AddWord", "control character"},
  };
  for (const auto& [lines, what] : refusals) {
    run.run(lines);
    states.push_back(run.capture(std::string("Words: refused, ") + what));
  }
  // The second word differs from the first only in case, and is captured as a duplicate. The first
  // stays in the list.
  run.run(
      "type \"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW\"\ntap AddWord\ntype \"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\"\ntap AddWord");
  states.push_back(run.capture("Words: refused, duplicate"));
  std::string fill;
  // Starts at 2 because the long word is already there: w2 to w500 are 499 words, which fill the
  // list to 500, so the next one is refused.
  for (int i = 2; i <= 500; ++i) fill += "type \"w" + std::to_string(i) + "\"\ntap AddWord\n";
  run.run(fill + "type \"one more\"\ntap AddWord");
  states.push_back(run.capture("Words: refused, full"));
}

void tour_end_of_game(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Play", problems);
  run.run("wait 1\nslide OnValueChanged 3\ntap NextScene_word\nwait 2");
  for (int player = 1; player <= 3; ++player) run.run("tap button_flip_card\nwait 0.6\ntap button_left_card\nwait 4.6");
  run.run("wait 1\ntap Timer\nwait 1.5");
  run.expect_shown("Timer_running", "the timer runs");
  states.push_back(run.capture("Word: the timer runs"));
  run.run("tap Timer\nwait 0.5");
  states.push_back(run.capture("Word: the timer is paused"));
  run.run("tap TimerReset\ntap Reveal\nwait 0.5");
  run.expect_shown("RevealConfirm", "the reveal's question");
  states.push_back(run.capture("Word: the reveal's question"));
  // Five taps on TimerMinus come before the timer starts, so that the 31 seconds waited outlast
  // it. The reveal is confirmed first, which lets one snapshot show both the reveal and the end of
  // time.
  run.run(
      "tap RevealConfirm\nwait 0.5\ntap TimerMinus\ntap TimerMinus\ntap TimerMinus\ntap TimerMinus\ntap TimerMinus\ntap Timer\nwait 31");
  run.expect_shown("reveal_player", "revealed");
  states.push_back(run.capture("Word: revealed, time is up"));
}

// The names screen with its messages and the longest names, a game dealt to them, the vote in
// each of its steps with the longest names, the scores and the reset's question.
void tour_round(const std::string& tag, std::string& problems, std::vector<SceneState>& states) {
  Run run(tag, "Players", problems);
  run.run("wait 0.5");
  states.push_back(run.capture("Players: empty"));
  run.run("tap UseNames");
  states.push_back(run.capture("Players: switch on, no names"));
  const std::pair<const char*, const char*> refusals[] = {
      {"type \"   \"\ntap AddName", "empty"},
      {"type \"WWWWWWWWWWWWWWWWWWWWWWWWW\"\ntap AddName", "too long"},
      {"type \"a\\tb\"\ntap AddName", "control character"},
  };
  for (const auto& [lines, what] : refusals) {
    run.run(lines);
    states.push_back(run.capture(std::string("Players: refused, ") + what));
  }
  std::string names;
  // i + 9 runs from 10 to 29, so all twenty names end in two digits and are equally long. The
  // lower-case name added next equals the first one but for case.
  for (int i = 1; i <= 20; ++i) names += "type \"WWWWWWWWWWWWWWWWWWWWWW" + std::to_string(i + 9) + "\"\ntap AddName\n";
  run.run(names + "type \"wwwwwwwwwwwwwwwwwwwwww10\"\ntap AddName");
  states.push_back(run.capture("Players: twenty long names, refused, duplicate"));
  run.run("type \"one more\"\ntap AddName");
  states.push_back(run.capture("Players: refused, full"));
  run.run("tap NextScene_Play\nwait 1");
  states.push_back(run.capture("Play: dealt by name"));
  run.run("tap NextScene_word\nwait 2");
  states.push_back(run.capture("Word: the first name"));
  for (int card = 1; card <= 20; ++card) run.run("tap button_flip_card\nwait 0.6\ntap button_left_card\nwait 4.6");
  run.run("wait 1");
  run.expect_shown("first_speaker", "end of a game by name");
  states.push_back(run.capture("Word: end of a game by name"));
  run.run("tap Vote\nwait 0.5");
  run.expect_shown("VoteFor_20", "the vote of twenty");
  states.push_back(run.capture("Word: the vote of twenty"));
  // This tap only brings up the question; the player is out after VoteConfirm.
  run.run("tap VoteFor_20\nwait 0.3");
  states.push_back(run.capture("Word: the vote asks first"));
  run.run("tap VoteConfirm\nwait 0.3");
  states.push_back(run.capture("Word: a player voted out"));

  // A Vantrel voted out, the last guess and the end of the round, in a game of three by number.
  Run small(tag, "Play", problems);
  small.run("wait 1\nslide OnValueChanged 3\ntap NextScene_word\nwait 2");
  for (int card = 1; card <= 3; ++card) small.run("tap button_flip_card\nwait 0.6\ntap button_left_card\nwait 4.6");
  small.run("wait 1\ntap Vote\nwait 0.3");
  // Who the Vantrel is depends on the deal, so players are voted out in turn until the guess
  // appears. Were it player 2, the first pass would show no guess and the second would leave the
  // loop with player 3 untouched.
  for (int player = 1; player <= 3; ++player) {
    small.run("tap VoteFor_" + std::to_string(player) + "\ntap VoteConfirm\nwait 0.3");
    if (small.shown("guess_option_1")) break;
  }
  small.expect_shown("guess_option_1", "the last guess");
  states.push_back(small.capture("Word: the last guess"));
  small.run("tap guess_option_1\nwait 0.3");
  states.push_back(small.capture("Word: the round is over"));
  small.run("tap VoteClose\ntap Scores\nwait 0.5");
  states.push_back(small.capture("Scores"));
  small.run("tap ResetScores\nwait 0.3");
  states.push_back(small.capture("Scores: the reset asks first"));
}

}  // namespace

// The tours append to one list, so the states come back in the order of these calls.
std::vector<SceneState> tour_scenes(const std::string& tag, std::string& problems) {
  std::vector<SceneState> states;
  tour_main(tag, problems, states);
  tour_game(tag, problems, states);
  tour_information(tag, problems, states);
  tour_language(tag, problems, states);
  tour_words(tag, problems, states);
  tour_end_of_game(tag, problems, states);
  tour_round(tag, problems, states);
  for (const char* scene : {"Credits", "Update_App"}) {
    Run run(tag, scene, problems);
    run.run("wait 0.5");
    states.push_back(run.capture(scene));
  }
  return states;
}

// Starts directly in the Word scene and reads the label before any script line runs. The problems
// string stays local.
DrawnText word_label() {
  std::string problems;
  Run run("en", "Word", problems);
  return run.label_of("texto_palabra");
}

}  // namespace vantrel::desktop::testing
