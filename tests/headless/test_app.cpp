/*
 * Builds the small application that the driver tests run, and runs scripts against it. The
 * registered builders fill a scene with objects; in Home the buttons call the operations of one
 * Console, which reach the engine's services and so cause the driver's output. The process state
 * lives outside the scenes: Mark sets it, the Console logs it when it starts, and the reset hook
 * clears it. A DriverRun launches the application in its constructor, and later runs go on with
 * the same driver. Names, positions and creation order are part of what the tests expect, so a
 * change here needs a matching change there.
 */
#include "test_app.h"

#include <vector>

#include "engine/engine.h"
#include "frontends/common/no_network.h"
#include "platform/component.h"

namespace vantrel::headless_test {

int ProcessState::marked = 0;
int ProcessState::resets = 0;

namespace {

using engine::Engine;
using engine::GameObject;
using engine::Rect;

// Each operation causes one kind of output event.
class Console final : public platform::Component {
 public:
  // Set by build_home right after the component is added; Play and Stop use it without a check.
  platform::SoundSource* beep = nullptr;

  // Runs whenever Home starts, so coming back from Away counts as a visit too. A store without the
  // key gives 0, which makes the first visit 1.
  void start() override {
    const int visits = services().settings.get_int("visits") + 1;
    services().settings.set_int("visits", visits);
    services().log.log("visits " + std::to_string(visits) + " marked " + std::to_string(ProcessState::marked));
  }
  void update(float) override {
    if (services().input.back_key_down()) services().log.log("back");
  }
  void Log() { services().log.log("hello log"); }
  void Error() { services().log.error("bad thing"); }
  void Play() { beep->play(); }
  void Stop() { beep->stop(); }
  void Mute() { services().audio.set_master_volume(0); }
  void Open() { services().os.open_url("https://example.org/rules"); }
  void Share() {
    using Strings = std::vector<std::string>;
    const platform::JavaClass intent_class(platform::kIntentClass);
    platform::JavaObject intent(platform::kIntentClass);
    // The constants are read from the class, the calls go to the instance. The type and text must
    // be in the intent before startActivity hands it over.
    intent.call("setAction", Strings{intent_class.get_static_string("ACTION_SEND")});
    intent.call("setType", Strings{"text/plain"});
    intent.call("putExtra",
                Strings{intent_class.get_static_string("EXTRA_TEXT"), "Join \"us\"\n\u200B\u0418\u0433\u0440\u0430"});
    platform::JavaObject::current_activity(services().activity).call("startActivity", intent);
  }
  void Quit() { services().os.quit(); }
  void Buzz() { services().os.vibrate(250); }
  void Go() { services().scenes.load("Away"); }
  void Mark() { ProcessState::marked = 1; }
  void Lang() { services().log.log("lang " + std::string(platform::language_tag(services().device.language()))); }
};

void build_home(Engine& e) {
  e.create("greeting", Rect{0, 0, 1080, 100}).add_label("Hello \"you\"");
  e.create("quiet", Rect{0, 100, 1080, 100}).add_label("shh").set_drawing_enabled(false);
  GameObject& holder = e.create("console", Rect{});
  Console& console = holder.add<Console>();
  console.beep = &holder.add_child("beep", Rect{}).add_sound("beep", 0.5, false);

  const std::pair<const char*, void (Console::*)()> buttons[] = {
      {"Log", &Console::Log},   {"Error", &Console::Error}, {"Play", &Console::Play},   {"Stop", &Console::Stop},
      {"Mute", &Console::Mute}, {"Open", &Console::Open},   {"Share", &Console::Share}, {"Quit", &Console::Quit},
      {"Go", &Console::Go},     {"Mark", &Console::Mark},   {"Lang", &Console::Lang},   {"Buzz", &Console::Buzz},
  };
  float y = 300;
  for (const auto& [name, operation] : buttons) {
    // The operation is copied under a new name because C++17 lambdas cannot capture a structured
    // binding. The Console is captured by reference and belongs to an object of the same scene.
    e.create(name, Rect{0, y, 200, 80}).add_button([&console, op = operation] { (console.*op)(); });
    // Buttons are 80 high and 100 apart: Log is at 300 to 380, and Go, eight places on, at 1100 to
    // 1180. The pointer tests press at these positions.
    y += 100;
  }
  engine::GameObject& count = e.create("count", Rect{300, 300, 600, 80});
  // The range is 3 to 20, starting at 5, in whole numbers. The handler logs a change of value, so
  // setting the same value again stays silent.
  count.add_slider(3, 20, 5, true).on_change = [&e](float v) {
    e.services().log.log("count " + platform::format_number(v));
  };
  e.create("plain", Rect{300, 500, 100, 100});
  GameObject& secret = e.create("secret", Rect{300, 700, 100, 100});
  secret.add_button([&e] { e.services().log.log("secret pressed"); });
  secret.add_label("hidden text");
  // Hidden last, once the button and label are in place; the label's text can still be queried.
  secret.set_active(false);
  e.create("secret_slider", Rect{300, 900, 600, 80}).add_slider(0, 1, 0, false);
  e.find_by_name("secret_slider")->set_active(false);
}

void build_away(Engine& e) {
  e.create("away", Rect{0, 0, 1080, 100}).add_label("Away");
  // Back covers the same place as Log in Home, so a second touch there right after a scene change
  // would hit it.
  e.create("Back", Rect{0, 300, 200, 80}).add_button([&e] { e.load("Home"); });
}

platform::HttpClient& offline() {
  // One instance serves all runs and lasts until the program ends, so the reference kept in a
  // DriverRun stays valid.
  static frontends::NoNetwork network;
  return network;
}

}  // namespace

frontends::App test_app() {
  return frontends::App{"Home",
                        [](Engine& e) {
                          e.register_scene("Home", build_home);
                          e.register_scene("Away", build_away);
                        },
                        [] {
                          ProcessState::marked = 0;
                          ++ProcessState::resets;
                        }};
}

// The driver prints the launch output while it is constructed, so the streams must exist by then.
// Members are initialised in the order of their declaration, so driver has to stay declared after
// http, out and err.
DriverRun::DriverRun(const headless::DriverOptions& options)
    : http(offline()), driver(options, test_app(), http, out, err) {}

int DriverRun::run(const std::string& script) {
  std::istringstream in(script);
  return driver.run(in);
}

}  // namespace vantrel::headless_test
