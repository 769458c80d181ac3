#pragma once

// Building blocks the scene builders share: backgrounds, labels, buttons with pictures, sound
// sources and the music object.

#include <functional>
#include <string>

#include "engine/engine.h"
#include "scenes/theme.h"

namespace vantrel::scenes {

using engine::Engine;
using engine::GameObject;
using engine::Rect;

// Where a new object goes: under a parent, or at the root of the scene being built.
class Place {
 public:
  Place(Engine& engine) : engine_(&engine) {}  // NOLINT: a root is the common case
  Place(GameObject& parent) : parent_(&parent) {}  // NOLINT
  GameObject& make(std::string name, Rect rect) const;

 private:
  Engine* engine_ = nullptr;
  GameObject* parent_ = nullptr;
};

GameObject& background(Place at, engine::Color color = theme::kNight);
// An object that only carries components.
GameObject& holder(Place at, std::string name);
GameObject& label(Place at, std::string name, Rect rect, std::string text, engine::TextStyle style);
GameObject& picture(Place at, std::string name, Rect rect, std::string picture);
// A round (or pill-shaped) button with a picture in the middle.
GameObject& icon_button(Place at, const std::string& name, Rect rect, std::string icon, engine::Color fill,
                        std::function<void()> on_press);
// A look laid over a whole control, hidden at first: a fill of its own and a picture in the
// `glyph` rectangle; a component shows it in one state of the control.
GameObject& look_over(GameObject& control, const std::string& name, engine::Color fill, const Rect& glyph,
                      std::string icon);
// An icon_button in light plum with a look named NAME_off over it for when a press would do
// nothing: darker, its glyph muted (`off_icon`). The button still takes the press. `off_slot`: the
// component's field that shows the look.
GameObject& icon_button_with_off(Place at, const std::string& name, Rect rect, std::string icon, std::string off_icon,
                                 std::function<void()> on_press, platform::Object*& off_slot);
// A button and the label object of its text, for the fields that refer to either.
struct TextButton {
  GameObject& object;
  GameObject& caption;
};

// A pill-shaped button with a picture on the left and a text, in a label object of its own.
TextButton text_button(Place at, const std::string& name, Rect rect, std::string icon, std::string text,
                       engine::Color fill, std::function<void()> on_press, std::string label_name,
                       theme::FitGroup group = theme::kNoGroup);
// A one-line text field: its typed text in the object's label, a hint (a child named NAME_hint)
// while it is empty, a brighter border while it has the focus; a press gives it the focus.
// A short caption under a picture button, a child of it, so that it shows, moves and is held down
// with it (a press on the caption itself does nothing), or of `parent` when the button moves on
// its own (a control that breathes). `width`: its box, centred under the button, at least the
// button's width; `lines`: how many lines it may take before it shrinks.
GameObject& caption_under(GameObject& button, std::string text, theme::FitGroup group, float width = 0, int lines = 1,
                          GameObject* parent = nullptr);
// A pill-shaped button with only a text in its middle, in a label object named NAME_text.
GameObject& caption_button(Place at, const std::string& name, Rect rect, std::string text, engine::Color fill,
                           std::function<void()> on_press);
GameObject& text_field(Place at, const std::string& name, Rect rect, std::string hint);
// The dark veil over the whole screen under an overlay's contents (its siblings after it), which
// takes every press that no control of the overlay takes.
GameObject& overlay_backdrop(GameObject& overlay, std::string name);
GameObject& sound(Place at, std::string name, std::string clip);
// An entrance after `delay` seconds: the object grows from `from` of its size with a little
// overshoot, rises by `rise` reference pixels and fades in.
engine::Clip entry_clip(float delay, float from, float rise);
// Plays the clip each time the object shows.
void play_when_shown(GameObject& object, engine::Clip clip);
inline void enter_when_shown(GameObject& object, float delay, float from, float rise) {
  play_when_shown(object, entry_clip(delay, from, rise));
}
// The background music: tagged "Musica", surviving scene loads through its component.
GameObject& music_object(Place at);

}  // namespace vantrel::scenes
