/*
 * Plays a seeded run of random events on the headless driver and checks the result of each,
 * stopping at the first violation. run() launches the app and calls step() until enough events are
 * done or result_.ok turns false. step() records the state before an event, executes it and passes
 * both to settle(), which reads the printed lines and the stored settings and puts them to the
 * scene table, the game and vote watches and the screen checks. Wrapped buttons fill pressed_,
 * which tells these checks which operations ran. violate() only stores a problem; report() prints
 * it once the loop has ended.
 */
#include "monkey/monkey.h"

#include <unistd.h>

#include <chrono>
#include <deque>
#include <filesystem>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "game/My_Slider.h"
#include "game/own_word_list.h"
#include "game/player_count.h"
#include "game/round_draws.h"
#include "monkey/crash_context.h"
#include "monkey/events.h"
#include "monkey/fake_network.h"
#include "monkey/line_capture.h"
#include "monkey/scene_table.h"
#include "monkey/screen_checks.h"
#include "monkey/vote_watch.h"
#include "platform/language_choice.h"
#include "scenes/app.h"

namespace vantrel::monkey {
namespace {

using Clock = std::chrono::steady_clock;

// Quotes each item and separates them with commas, as in "Play", "Word"; an empty list gives the
// text in `empty` without quotes.
std::string join(const std::vector<std::string>& items, const char* empty) {
  if (items.empty()) return empty;
  std::string out;
  for (const std::string& s : items) out += (out.empty() ? "" : ", ") + ("\"" + s + "\"");
  return out;
}

class Monkey {
 public:
  // Keeps references to options, app and out, so all three must outlive the object.
  Monkey(const MonkeyOptions& options, const frontends::App& app, std::ostream& out)
      : options_(options),
        app_(app),
        out_(out),
        printed_(&capture_),
        errors_(error_capture_),
        network_(options.seed),
        events_(options.seed),
        language_(options.language) {
    // Without a given path the run uses its own temporary file, named by process id and seed so
    // that runs side by side don't share one: process 42 with seed 7 uses
    // vantrel-monkey-42-7.settings. A leftover of that name is removed first, since old settings
    // would change the run.
    settings_path_ = options.settings_path;
    if (settings_path_.empty()) {
      temporary_ = true;
      settings_path_ = (std::filesystem::temp_directory_path() / ("vantrel-monkey-" + std::to_string(::getpid()) + "-" +
                                                                  std::to_string(options.seed) + ".settings"))
                           .string();
      std::filesystem::remove(settings_path_);
    }
  }

  ~Monkey() {
    // The driver goes first, so that it is no longer there to use the settings file when that is
    // deleted.
    driver_.reset();
    if (temporary_) std::filesystem::remove(settings_path_);
  }

  MonkeyResult run() {
    const auto started = Clock::now();
    CrashContext crash(options_.watchdog_seconds);
    // crash_ points at a local object, so launch() and step(), which use it without a check, may
    // run only between this line and the one that clears it.
    crash_ = &crash;
    launch("# launch");
    while (result_.ok && result_.events_done < options_.events) step();
    crash_ = nullptr;
    result_.counts.wall_seconds = std::chrono::duration<double>(Clock::now() - started).count();
    result_.counts.downloads = network_.downloads();
    result_.counts.probes = network_.probes();
    result_.games = game_.counts();
    if (!result_.ok) report();
    return result_;
  }

 private:
  engine::Engine& engine() { return driver_->engine(); }

  // Starts a new driver as a new process would: the settings file and the device language carry
  // over, while the engine and the choice to play offline do not.
  void launch(const std::string& line) {
    ++result_.counts.launches;
    remember(line);
    // Read before the reset, which destroys the engine; it stays empty on the first launch, when
    // there is no driver yet.
    const std::string from = driver_ ? engine().current_name() : std::string();
    // Without this, the assignment below would build the new driver while the old one still
    // existed, both on the same settings file.
    driver_.reset();
    headless::DriverOptions o;
    o.lang = language_;
    // Each launch gets its own driver seed, yet the same run repeats it: seed 7 gives 7 * 1000003
    // + 1 = 7000022 at the first launch.
    o.seed = options_.seed * 1000003 + result_.counts.launches;
    o.settings_path = settings_path_;
    o.version = FakeNetwork::kInstalledVersion;
    begin_event(line);
    const auto started = Clock::now();
    driver_ = std::make_unique<headless::Driver>(o, app_, network_, printed_, errors_);
    events_.pointer_lifted();
    EventCause cause;
    cause.kind = EventCause::Kind::Launch;
    offline_chosen_ = false;
    Event launch_event;
    launch_event.kind = Event::Kind::Launch;
    settle(launch_event, from, cause, {}, started);
  }

  void step() {
    const Event e = events_.next(engine());
    const std::string line = e.script_line();
    remember(line);
    count(e);
    const std::string from = engine().current_name();
    const double before = engine().time();
    // Taken before the event runs, because the event may load the game screen, and the check of
    // the player count needs the slider and the shown count that led to it.
    Before state{game::My_Slider::entrado, game::My_Slider::players, before, shown_players(from)};
    bool sure = true;
    // Asked only on "Word"; elsewhere `sure` stays true, so settle() accepts no second outcome.
    const bool hint = from == "Word" && hint_.shown_at(before, sure);
    // Cleared just before the event, so that the presses checked below are this event's own.
    pressed_.clear();
    begin_event(line);
    const auto started = Clock::now();
    const bool done = driver_->execute(e.command(), static_cast<int>(result_.events_done + 1));
    ++result_.events_done;
    // Error text counts as a refusal even when execute() returns true. The event has been counted
    // by now, so the command that report() prints includes it.
    if (const std::string refused = error_capture_.str(); !done || !refused.empty()) {
      return violate("the driver refused \"" + line + "\": " + refused);
    }
    EventCause cause;
    if (e.kind == Event::Kind::Press && !pressed_.empty()) {
      return violate("the pointer going down ran the operation of \"" + pressed_.front() +
                     "\": a button acts on release");
    }
    if ((e.kind == Event::Kind::Touch || e.kind == Event::Kind::Release) && pressed_.size() > 1) {
      return violate("one pointer press ran the operations of " + join(pressed_, "none"));
    }
    if (e.kind == Event::Kind::Tap || e.kind == Event::Kind::Touch || e.kind == Event::Kind::Release) {
      cause.kind = EventCause::Kind::Press;
      cause.pressed = pressed_;
    } else if (e.kind == Event::Kind::Back) {
      cause.kind = EventCause::Kind::Back;
      cause.hint_shown = hint;
    } else if (e.kind == Event::Kind::Restart) {
      cause.kind = EventCause::Kind::Launch;
      ++result_.counts.launches;
      // Cleared before the loop below and settle(), which compares the offline overlay with this
      // flag.
      offline_chosen_ = false;  // a new process
    }
    for (const std::string& name : pressed_) {
      if (name == "PlayOffline") {
        offline_chosen_ = true;
        ++result_.counts.offline_choices;
      }
    }
    // Updated before settle(), so that the deal is checked against the new language; later
    // launches get it too.
    if (e.kind == Event::Kind::Lang) language_ = e.name;
    settle(e, from, cause, state, started, !sure);
    // quit_ was set by settle() for this event. After a violation nothing is launched, which
    // leaves the printed lines as they were for the report.
    if (result_.ok && quit_) launch("# the application quit; it is launched again");
  }

  // The defaults serve a launch, which has no earlier state: its clock then counts from zero.
  struct Before {
    int slider_moved = 0;
    float slider_value = 0;
    double time = 0;
    std::string shown_players;  // the count "Play" shows, on "Play"
  };

  std::string shown_players(const std::string& scene) {
    if (scene != "Play") return {};
    engine::GameObject* number = engine().find_by_name("mitexto");
    return number && number->label_widget() ? number->label_widget()->text() : std::string();
  }

  // Everything checked after an event.
  void settle(const Event& e, const std::string& from, const EventCause& cause, const Before& before,
              Clock::time_point started, bool hint_unsure = false) {
    // Measured before any check, so the monkey's own work isn't charged to the event.
    const double seconds = std::chrono::duration<double>(Clock::now() - started).count();
    crash_->event_ends();
    if (seconds > result_.counts.slowest_event_seconds) result_.counts.slowest_event_seconds = seconds;
    last_lines_ = capture_.take();
    // A launch starts a new clock at zero.
    if (engine().time() > before.time) result_.counts.game_seconds += engine().time() - before.time;
    // Failed steps come before the other checks, which might otherwise report a consequence
    // instead of the cause.
    for (const std::string& l : last_lines_) {
      if (l.rfind("error ", 0) == 0) return violate("a step of the game failed: " + l.substr(6));
    }
    if (seconds > options_.event_limit_seconds) {
      return violate("one event took " + std::to_string(seconds) + " s of wall time");
    }
    // This call also sets quit_, which the checks on "Main" below and step() rely on.
    if (std::string problem = check_scene_changes(from, cause, hint_unsure); !problem.empty()) return violate(problem);

    bool changed = false;
    // The order of the lines matters: a scene line ends the watch on the old screen, and the lines
    // after "scene Word" belong to the new game.
    for (const std::string& l : last_lines_) {
      if (l.rfind("scene ", 0) == 0) {
        changed = true;
        game_.leave();
        hint_.reset();
        if (l == "scene Word") {
          game_.begin();
          vote_.begin();
        }
      } else if (std::string problem = game_.line(l); !problem.empty()) {
        return violate(problem);
      }
    }
    driver_->flush_settings();  // the file is written in the background
    const StoredSettings stored = read_settings(settings_path_);
    if (!stored.problem.empty()) return violate(stored.problem);
    // The settings as they were before this event; the next event's are these.
    const StoredSettings previous = std::exchange(stored_before_, stored);

    const std::string& scene = engine().current_name();
    if (scene == "Word") {
      // Filled from both readings of the settings: the last game's count comes from `previous`, as
      // it stood before this event, the other stored values from `stored`.
      GameStart start;
      start.stored_players = stored.get(std::string(platform::kNumberPlayersKey));
      start.slider_moved = before.slider_moved;
      start.slider_value = before.slider_value;
      start.language = dealing_language(stored);
      if (stored.get(std::string(platform::kUseOwnWordsKey)) == 1) start.own_words = stored.own_words;
      start.remembered_players = game::remembered_player_count(previous.get(std::string(game::kLastPlayerCountKey)));
      if (from == "Play") start.shown_players = before.shown_players;
      start.vantrel_count = stored.get(std::string(game::kVantrelCountKey));
      start.names = stored_names_in_play(stored);
      if (std::string problem = game_.settle(engine(), start); !problem.empty()) return violate(problem);
      // A Back that changed no scene is noted before the hint is checked, so the check already
      // expects its effect. step() asked about the hint before the event ran, so this press does
      // not count as its own earlier one.
      if (e.kind == Event::Kind::Back && !changed) hint_.pressed(engine().time());
      if (std::string problem = check_back_hint(engine(), hint_); !problem.empty()) return violate(problem);
      if (std::string problem = check_timer(engine()); !problem.empty()) return violate(problem);
    }
    // Runs in every scene, and after game_.settle(), so that it sees the game as this event left
    // it.
    if (std::string problem = vote_.settle(engine(), game_, last_lines_, pressed_, previous, stored);
        !problem.empty()) {
      return violate(problem);
    }
    // After a quit the screen isn't checked, as step() launches the app again.
    if (scene == "Main" && !quit_) {
      if (std::string problem = check_sound_buttons(engine(), stored); !problem.empty()) return violate(problem);
      if (std::string problem = check_offline_overlay(engine(), offline_chosen_); !problem.empty())
        return violate(problem);
    }
    // Buttons are wrapped when a scene or process is new, not after each event, which would add
    // another layer around the same operations every time.
    if (changed || e.kind == Event::Kind::Launch || e.kind == Event::Kind::Restart) wrap_buttons();
  }

  // The language the deal must follow: the one chosen in the game, else the device's.
  std::string dealing_language(const StoredSettings& stored) const {
    const auto chosen = platform::chosen_language(stored.get(std::string(platform::kLanguageChoiceKey)));
    return chosen ? std::string(platform::language_tag(*chosen)) : language_;
  }

  // Compares the scenes loaded, in order, and the quit with what the table expects. Sets quit_ and
  // adds to the counts on the way, so it must run once per event.
  std::string check_scene_changes(const std::string& from, const EventCause& cause, bool hint_unsure) {
    std::vector<std::string> loads;
    quit_ = false;
    for (const std::string& l : last_lines_) {
      if (l.rfind("scene ", 0) == 0) loads.push_back(l.substr(6));
      if (l == "quit") quit_ = true;
    }
    result_.counts.scene_changes += loads.size();
    result_.counts.quits += quit_ ? 1 : 0;
    result_.counts.presses += cause.pressed.size();
    const std::vector<VersionAnswer> taken = network_.take_answers();
    const std::deque<VersionAnswer> answers(taken.begin(), taken.end());
    ExpectedChanges expected = expected_changes(from, cause, answers);
    // The other outcome is tried only if the first doesn't fit, so a clear match is never
    // replaced.
    if (hint_unsure && (loads != expected.loads || quit_ != expected.quit)) {
      // The press fell within a rounding error of the hint's second: either outcome is right.
      EventCause other = cause;
      other.hint_shown = !cause.hint_shown;
      expected = expected_changes(from, other, answers);
    }
    if (loads == expected.loads && quit_ == expected.quit) {
      // Matching scenes are not enough: the table can still name a problem of its own.
      return expected.problem.empty() ? std::string() : "on \"" + from + "\": " + expected.problem;
    }
    std::string answers_text;
    for (const VersionAnswer a : taken) answers_text += std::string(answers_text.empty() ? "" : ", ") + describe(a);
    return "on \"" + from + "\" the event loaded " + join(loads, "nothing") + (quit_ ? " and quit" : "") +
           ", but the scene-change table requires " + join(expected.loads, "nothing") +
           (expected.quit ? " and quit" : "") + " (pressed: " + join(cause.pressed, "none") +
           "; rows: " + join(expected.reasons, "none") +
           "; version downloads: " + (answers_text.empty() ? "none" : answers_text) + ")";
  }

  // Records which button's operation ran, by object name; the press itself is unchanged.
  void wrap_buttons() {
    engine().for_each_object([this](engine::GameObject& o) {
      engine::ButtonWidget* button = o.button();
      if (!button || !button->on_press) return;
      // The old operation is moved into the new one, which runs it after noting the name. The name
      // is copied, so recording it needs no access to the object later.
      button->on_press = [this, name = o.name(), original = std::move(button->on_press)] {
        // Only the outermost operation is recorded. If one button's operation runs another's, or a
        // button was wrapped twice, the inner call finds in_press_ set and adds no name.
        const bool outermost = !in_press_;
        if (outermost) pressed_.push_back(name);
        in_press_ = true;
        // Puts the flag back on the way out, even if the operation throws: to false after the
        // outermost call, to true after an inner one, which is still inside another.
        struct Reset {
          bool& flag;
          bool value;
          ~Reset() { flag = value; }
        } reset{in_press_, !outermost};
        original();
      };
    });
  }

  // Called before the event runs, so one that ends in a violation is counted too.
  void count(const Event& e) {
    MonkeyCounts& c = result_.counts;
    switch (e.kind) {
      case Event::Kind::Frame: ++c.frames; break;
      case Event::Kind::Tap: ++c.taps; break;
      case Event::Kind::Touch: ++c.touches; break;
      case Event::Kind::Press: ++c.pointer_downs; break;
      case Event::Kind::Release: ++c.pointer_ups; break;
      case Event::Kind::Slide: ++c.slides; break;
      case Event::Kind::Back: ++c.backs; break;
      case Event::Kind::Lang: ++c.languages; break;
      case Event::Kind::Restart: ++c.restarts; break;
      case Event::Kind::Type: ++c.typed; break;
      // Nothing to add here: launch() counts its own launches.
      case Event::Kind::Launch: break;
    }
  }

  // Keeps the newest lines up to the history option: with a limit of 3, a fourth line pushes out
  // the first.
  void remember(const std::string& line) {
    history_.push_back(line);
    while (history_.size() > options_.history) history_.pop_front();
  }

  // Needs remember() to have run first, since the context lists the current event last. The number
  // is one more than events_done, which rises only after the event has run.
  void begin_event(const std::string& line) {
    std::string context = "monkey: seed " + std::to_string(options_.seed) + ", event " +
                          std::to_string(result_.events_done + 1) + ": " + line +
                          "\nmonkey: the last events, this one last:\n";
    for (const std::string& h : history_) context += "  " + h + "\n";
    crash_->event_begins(context);
  }

  // Returns nothing, so callers can write "return violate(...)" and skip their remaining checks. A
  // second call would replace the first problem.
  void violate(std::string what) {
    result_.ok = false;
    result_.violation = std::move(what);
  }

  void report() {
    out_ << "monkey: VIOLATION after " << result_.events_done << " events (seed " << options_.seed
         << "): " << result_.violation << "\n";
    out_ << "monkey: the last " << history_.size() << " events, oldest first, as a driver script:\n";
    for (const std::string& h : history_) out_ << "  " << h << "\n";
    out_ << "monkey: what the last event printed:\n";
    for (const std::string& l : last_lines_) out_ << "  | " << l << "\n";
    // events_done includes the failing event, so a run of that length gets as far as it. A
    // violation at the first launch gives 0, which still launches the app.
    out_ << "monkey: run it again with: vantrel-monkey --seed " << options_.seed << " --events " << result_.events_done
         << "\n";
  }

  const MonkeyOptions& options_;
  const frontends::App& app_;
  std::ostream& out_;
  // The order of these members matters: printed_ writes into capture_ and errors_ is bound to
  // error_capture_. driver_ comes after the network and streams it was given, so it is destroyed
  // before them.
  LineCapture capture_;
  std::ostream printed_;
  std::ostringstream error_capture_;
  std::ostream& errors_;
  FakeNetwork network_;
  EventSource events_;
  std::string language_;
  std::string settings_path_;
  bool temporary_ = false;
  std::unique_ptr<headless::Driver> driver_;
  // Set only while run() is working.
  CrashContext* crash_ = nullptr;
  GameWatch game_;
  VoteWatch vote_;
  // Also serves as the "before" state of the next event, when settle() exchanges it for the new
  // reading.
  StoredSettings stored_before_;  // as read after the last event
  BackHint hint_;
  std::vector<std::string> pressed_;
  bool in_press_ = false;
  bool quit_ = false;
  bool offline_chosen_ = false;  // PlayOffline pressed since the last launch
  std::deque<std::string> history_;
  std::vector<std::string> last_lines_;
  MonkeyResult result_;
};

}  // namespace

// Bundles what a driver needs to run the real game: the first scene, the function that registers
// the scenes and the one that resets the process state.
frontends::App real_app() {
  return {scenes::kLaunchScene, [](engine::Engine& engine) { scenes::register_scenes(engine, scenes::AppConfig{}); },
          scenes::reset_process_state};
}

MonkeyResult run_monkey(const MonkeyOptions& options, const frontends::App& app, std::ostream& out) {
  Monkey monkey(options, app, out);
  MonkeyResult result = monkey.run();
  // Written after run() has printed any report, so it ends the output; the options can turn it
  // off.
  if (options.closing_line) out << closing_line(options, result) << "\n";
  return result;
}

}  // namespace vantrel::monkey
