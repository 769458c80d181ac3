#pragma once

// The seam between the engine and a front end: everything a front end must provide, and all it
// gets back. Values cross it, never the engine's own objects.
//
// A front end (desktop window, web page, headless driver) provides
//   - DeviceServices: settings storage, a random source, a debug log, device queries (language,
//     installed version), the OS (open an address, quit), the activity host (share), HTTP, an
//     AudioOut that plays, prints or ignores what sound sources do, and the Unicode case folding;
//   - once a frame, engine.frame(dt, input) with a FrameInput of what happened since the last one:
//     pointer events in reference coordinates (1080 x 1920), the back key, and presses or slider
//     values of controls named as the scene names them, and what was typed into the focused text
//     field (engine.focused_field() says which one has the focus, and where it is);
// and gets back
//   - engine.draw_list(): what to draw, in reference coordinates, with draw_list_changed() telling
//     whether it differs from the last frame's (nothing changed: nothing to redraw).

#include <optional>
#include <string>
#include <vector>

#include "platform/case_folding.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/settings_store.h"
#include "platform/text_coverage.h"

namespace vantrel::engine {

// Receives what sound sources do. `source` identifies a sound source while it lives (the same
// value from play to release), `object_name` is its object's name, `clip` the clip it plays.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void play(const void* source, const std::string& object_name, const std::string& clip, bool loop) = 0;
  virtual void stop(const void* source, const std::string& object_name) = 0;
  // The source is gone with its object: loops end, a one-shot may finish where it is.
  virtual void release(const void* source) = 0;
  virtual void set_master_volume(float volume) = 0;
};

// The device services that a front end supplies.
struct DeviceServices {
  platform::SettingsStore& settings;
  platform::Random& random;
  platform::DebugLog& log;
  platform::Device& device;
  platform::Os& os;
  platform::ActivityHost& activity;
  platform::HttpClient& http;
  AudioOut& audio;
  const platform::CaseFolding& folding;
  // Whether a text can be shown; null: every text can (a front end that draws whatever it gets).
  const platform::TextCoverage* coverage = nullptr;
};

// A finger, a pen or the mouse: put down, moved, lifted, or taken by the system (Cancel: a
// press in progress ends without acting).
struct PointerEvent {
  enum class Kind { Down, Move, Up, Cancel } kind = Kind::Down;
  float x = 0, y = 0;  // reference coordinates
};

// A value set directly on the slider of the shown object of that name.
struct SliderValue {
  std::string name;
  float value = 0;
};

// Typing into the focused text field.
struct TextInput {
  enum class Kind {
    Insert,  // committed text (a key, an input method's result, a paste)
    Backspace,  // remove the last character
    Compose,  // an input method's composition, shown after the text; empty ends it
    Replace,  // the whole text, from an input element of the front end's own
    Submit,  // the Enter key
  } kind = Kind::Insert;
  std::string text;
};

// What happened since the previous frame, as plain values.
struct FrameInput {
  bool back = false;  // the back key went down
  std::vector<std::string> taps;  // whole, immediate presses on the shown buttons of these names, at their centre
  std::vector<SliderValue> slides;  // slider values set directly
  std::vector<PointerEvent> pointer;  // in the order they happened; a button acts when the pointer goes up
  std::vector<TextInput> text;  // after the presses, in the order typed
  // The real time since the previous frame, where it differs from the game time the frame is
  // given (a front end that counts a long stall as less): the pause after a screen appears, in
  // which presses are not taken, goes by in real time. Unset: the frame's game time.
  std::optional<double> real_seconds;
};

}  // namespace vantrel::engine
