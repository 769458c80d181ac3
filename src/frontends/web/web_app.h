#pragma once

// The game in the page: the engine with the real scenes and the browser's device services, one
// frame per animation frame of the browser, and the input the page queues between frames.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "frontends/common/app_session.h"
#include "frontends/web/browser_http.h"
#include "frontends/web/canvas_view.h"
#include "frontends/web/mirrored_controls.h"
#include "frontends/web/web_audio.h"
#include "frontends/web/web_services.h"

namespace vantrel::web {

// The longest frame the game is told about beyond a planned sleep: a tab that the browser stopped
// (hidden) does not jump ahead by minutes.
inline constexpr double kMaxFrameSeconds = 0.25;

// The game time of a frame that carries input after a sleep: one display frame.
inline constexpr double kInputFrameSeconds = 1.0 / 60;

// The game time of a frame at `now_ms`, the last one at `last_ms`, after sleeping for `planned`
// seconds (infinite: until input). A planned sleep counts whole, since nothing was due before
// its end; so does one until input, in which nothing was due at all. Beyond it, at most
// kMaxFrameSeconds.
double frame_seconds(double last_ms, double now_ms, double planned);

class WebApp {
 public:
  WebApp(frontends::App app, std::uint64_t seed, std::string version);
  WebApp(const WebApp&) = delete;
  WebApp& operator=(const WebApp&) = delete;

  // One frame at the browser's clock, in milliseconds; draws and mirrors what changed. Returns
  // how long the page may sleep before the next frame, in seconds, when no input comes: 0 for
  // the next animation frame, a negative number for no deadline at all.
  double frame(double now_ms);

  // Input for the next frame, from the page's event handlers.
  void queue_pointer(engine::PointerEvent::Kind kind, float x, float y);
  // Each press is the back key of a frame of its own, as two presses are two frames apart.
  void queue_back();
  // A press of the named control, as by a finger at its centre; false when no shown object of
  // that name has a button (or a slider).
  bool queue_tap(const std::string& name);
  bool queue_slide(const std::string& name, float value);
  // From a text field's input element: 0 it took the focus, 1 its whole text, 2 Enter, 3 text
  // added at its end. The field
  // takes the game's focus too; false when no shown text field has that name.
  bool queue_text(const std::string& name, int what, const std::string& text);

  engine::Engine& engine() { return session_.engine(); }

 private:
  engine::GameObject* shown_object(const std::string& name);
  // Tells the page when the game begins or ends waiting for its version download.
  void show_busy();

  ConsoleLog log_;
  LocalStorageSettings settings_;
  BrowserDevice device_;
  BrowserOs os_;
  BrowserActivity activity_;
  BrowserHttpClient http_;
  WebAudioOut audio_;
  frontends::AppSession session_;
  CanvasView view_;
  MirroredControls mirror_;

  // Input in the order it came, in batches that frames carry out one after another: a frame
  // takes its input kind by kind (the back key, taps, slider values, the pointer, typing), so an
  // input of a kind it takes before the kind of the one before it (a tap after typing) starts a
  // batch of its own. Without that, an addition tapped right after a word was typed would look
  // at the field before the word.
  enum InputKind { kBack, kTap, kSlide, kPointer, kText };
  engine::FrameInput& batch_for(InputKind kind);
  std::vector<engine::FrameInput> batches_;
  int last_kind_ = -1;
  double last_ms_ = -1;
  double planned_sleep_ = 0;  // seconds; infinite: until input
  unsigned frames_since_whole_ = 0;
  double synthesis_ms_ = 0;
  bool busy_ = false;
};

}  // namespace vantrel::web
