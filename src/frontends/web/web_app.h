#pragma once

// The game in the page: the engine with the real scenes and the browser's device services, one
// frame per animation frame of the browser, and the input the page queues between frames.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/engine.h"
#include "frontends/common/app_session.h"
#include "frontends/common/input_queue.h"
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
  // Frames until the input queued so far is carried out (at most a few), from the page's handler
  // of the event that queued it: a browser lets a page share, copy or open a window only while
  // it handles the user's press (Safari nowhere else), not at the next animation frame. Nothing
  // while a frame runs.
  void answer_input(double now_ms);

  // Input for the next frame, from the page's event handlers.
  void queue_pointer(engine::PointerEvent::Kind kind, float x, float y);
  // Each press is the back key of a frame of its own, as two presses are two frames apart.
  void queue_back() { ++back_presses_; }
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
  BrowserCaseFolding folding_;
  frontends::AppSession session_;
  CanvasView view_;
  MirroredControls mirror_;

  int back_presses_ = 0;
  // The next frames' input: a press that comes after typing starts a later frame's, so that the
  // add control takes every letter typed before it, however many frames late the browser runs.
  frontends::InputQueue queued_;
  double last_ms_ = -1;
  double planned_sleep_ = 0;  // seconds; infinite: until input
  unsigned frames_since_whole_ = 0;
  double synthesis_ms_ = 0;
  bool busy_ = false;
  bool framing_ = false;
};

}  // namespace vantrel::web
