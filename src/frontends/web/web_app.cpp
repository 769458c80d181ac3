#include "frontends/web/web_app.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "frontends/web/host.h"
#include "platform/debug_log.h"

namespace vantrel::web {

namespace {

frontends::SessionOptions session_options(std::uint64_t seed) {
  frontends::SessionOptions options;
  options.seed = seed;
  return options;
}

}  // namespace

double frame_seconds(double last_ms, double now_ms, double planned) {
  if (last_ms < 0) return 1.0 / 60;
  const double elapsed = std::max(0.0, (now_ms - last_ms) / 1000.0);
  if (std::isinf(planned)) return elapsed;
  return std::min(elapsed, planned + kMaxFrameSeconds);
}

WebApp::WebApp(frontends::App app, std::uint64_t seed, std::string version)
    : settings_(log_),
      device_(std::move(version)),
      activity_(log_),
      audio_(log_),
      session_(std::move(app), session_options(seed),
               frontends::SessionServices{log_, device_, os_, activity_, http_, audio_, folding_, &settings_}) {
  session_.on_scene_loaded = [this](const std::string& name) {
    log_.log("scene " + name);
    vantrel_host_scene_loaded(name.c_str());
  };
  session_.launch();
  // The first picture goes up now, before the browser's first animation frame.
  view_.present(engine().draw_list(), true);
  view_.prepare_scene(engine());
  mirror_.update(engine());
  show_busy();
}

void WebApp::show_busy() {
  if (engine().holding() == busy_) return;
  busy_ = engine().holding();
  vantrel_host_busy(busy_ ? 1 : 0);
}

void WebApp::answer_input(double now_ms) {
  // A press that came after typing waits for a frame of its own: two frames carry out both.
  constexpr int kMostFrames = 4;
  for (int i = 0; i < kMostFrames && !framing_ && (!queued_.empty() || back_presses_ > 0); ++i) frame(now_ms);
}

double WebApp::frame(double now_ms) {
  if (framing_) return 0;  // asked from within a frame: the loop goes on at the next one
  framing_ = true;
  struct Unmark {
    bool& flag;
    ~Unmark() { flag = false; }
  } unmark{framing_};
  // The pause in which a new screen takes no press goes by in real time, beyond the cap.
  const double real = last_ms_ < 0 ? 1.0 / 60 : std::max(0.0, (now_ms - last_ms_) / 1000.0);
  double dt = frame_seconds(last_ms_, now_ms, planned_sleep_);
  last_ms_ = now_ms;

  engine::FrameInput input = queued_.take();
  input.real_seconds = real;
  input.back = back_presses_ > 0;
  if (input.back) --back_presses_;

  // Input that wakes the page from a sleep comes after the time slept, not within it: the game's
  // clocks first catch up in a frame of their own (nothing was due meanwhile, so nothing else
  // changes), and what the input starts (a card's turn) starts from its beginning.
  const bool has_input =
      input.back || !input.taps.empty() || !input.slides.empty() || !input.pointer.empty() || !input.text.empty();
  if (has_input && dt > kInputFrameSeconds) {
    engine::FrameInput none;
    none.real_seconds = dt - kInputFrameSeconds;
    input.real_seconds = std::max(0.0, real - (dt - kInputFrameSeconds));
    session_.frame(dt - kInputFrameSeconds, none);
    dt = kInputFrameSeconds;
  }
  session_.frame(dt, input);
  const bool drew = view_.present(engine().draw_list(), engine().draw_list_changed());
  view_.prepare_scene(engine());
  mirror_.update(engine());
  show_busy();
  vantrel_host_frame_time(emscripten_get_now() - now_ms, drew ? 1 : 0);

  // The sounds are made once the first whole picture is on the screen and the screen answers, so
  // that they delay neither (the browser paints a frame after the animation frame that drew it,
  // before the next one), one sound a frame.
  if (!audio_.sounds_ready() && vantrel_host_view_whole() == 1 && !engine().holding() && ++frames_since_whole_ >= 2) {
    synthesis_ms_ += audio_.synthesize_next();
    if (audio_.sounds_ready()) {
      log_.log("audio: sounds synthesized in " + platform::format_number(static_cast<float>(synthesis_ms_)) + " ms");
    }
  }

  // Asleep until the game's next deadline, as the desktop window: the page draws only while
  // something moves, and a still screen costs the phone nothing. The sounds are made a step a
  // frame until they are all there.
  planned_sleep_ = audio_.sounds_ready() ? engine().idle_time() : 0;
  // Input queued for later frames (a press after typing) keeps the loop going.
  if (!queued_.empty() || back_presses_ > 0) planned_sleep_ = 0;
  return std::isinf(planned_sleep_) ? -1 : planned_sleep_;
}

void WebApp::queue_pointer(engine::PointerEvent::Kind kind, float x, float y) {
  queued_.for_press().pointer.push_back({kind, x, y});
}

bool WebApp::queue_tap(const std::string& name) {
  engine::GameObject* o = shown_object(name);
  if (!o || !o->button()) return false;
  queued_.for_press().taps.push_back(name);
  return true;
}

bool WebApp::queue_slide(const std::string& name, float value) {
  engine::GameObject* o = shown_object(name);
  if (!o || !o->slider()) return false;
  queued_.for_press().slides.push_back({name, value});
  return true;
}

bool WebApp::queue_text(const std::string& name, int what, const std::string& text) {
  engine::GameObject* o = shown_object(name);
  if (!o || !o->text_field()) return false;
  engine().focus_field(o);
  mirror_.typed();
  std::vector<engine::TextInput>& typed = queued_.for_typing().text;
  if (what == 1) typed.push_back({engine::TextInput::Kind::Replace, text});
  if (what == 2) typed.push_back({engine::TextInput::Kind::Submit, {}});
  if (what == 3) typed.push_back({engine::TextInput::Kind::Insert, text});
  return true;
}

engine::GameObject* WebApp::shown_object(const std::string& name) {
  engine::GameObject* found = engine().find_by_name(name);
  return found && found->shown() ? found : nullptr;
}

}  // namespace vantrel::web
