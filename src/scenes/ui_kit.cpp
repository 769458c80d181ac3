/*
 * Builds the widgets that the scenes are assembled from: labels, pictures, buttons, a text field,
 * overlays, sounds and entry animations. Each builder makes its object through a Place, then adds
 * shapes, buttons, labels and child objects to it. Sizes inside a control are fractions of its
 * rectangle, so a caller chooses only the outer one. Objects built later cover earlier ones, so
 * the order of calls in a scene matters. Callers also reach parts through the first child, which
 * makes the order of children part of the contract.
 */
#include "scenes/ui_kit.h"

#include <algorithm>

#include "engine/animation.h"

#include "scenes/sounds/sound_synth.h"
#include "shell/music.h"

namespace vantrel::scenes {

// With a parent the object becomes its child, otherwise a top-level object of the engine. The
// rectangle is in screen coordinates either way: the builders below give children positions that
// already include the parent's x and y.
GameObject& Place::make(std::string name, Rect rect) const {
  return parent_ ? parent_->add_child(std::move(name), rect) : engine_->create(std::move(name), rect);
}

GameObject& background(Place at, engine::Color color) {
  GameObject& o = at.make("background", Rect{0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  o.add_shape({color});
  return o;
}

GameObject& holder(Place at, std::string name) { return at.make(std::move(name), Rect{}); }

GameObject& label(Place at, std::string name, Rect rect, std::string text, engine::TextStyle style) {
  GameObject& o = at.make(std::move(name), rect);
  o.add_label(std::move(text), style);
  return o;
}

GameObject& picture(Place at, std::string name, Rect rect, std::string picture) {
  GameObject& o = at.make(std::move(name), rect);
  o.add_picture(std::move(picture));
  return o;
}

GameObject& icon_button(Place at, const std::string& name, Rect rect, std::string icon, engine::Color fill,
                        std::function<void()> on_press) {
  GameObject& o = at.make(name, rect);
  o.add_shape({fill, std::min(rect.w, rect.h) / 2});
  o.add_button(std::move(on_press));
  // The glyph is a centred square of 0.56 times the shorter side: a 150 by 150 button has an inset
  // of 33 and a glyph of 84.
  const float inset = std::min(rect.w, rect.h) * 0.22f;
  const float side = std::min(rect.w, rect.h) - 2 * inset;
  // The glyph must stay the button's first child, because icon_button_with_off reads its rectangle
  // from there.
  picture(o, name + "_icon", Rect{rect.center_x() - side / 2, rect.center_y() - side / 2, side, side}, std::move(icon));
  return o;
}

// Adds a second look of the same size and corner radius, hidden until the caller activates it. The
// control must already have its shape, since the radius is read from it.
GameObject& look_over(GameObject& control, const std::string& name, engine::Color fill, const Rect& glyph,
                      std::string icon) {
  GameObject& o = control.add_child(name, control.rect());
  o.add_shape({fill, control.shape()->radius});
  picture(o, name + "_icon", glyph, std::move(icon));
  o.set_active(false);
  return o;
}

GameObject& icon_button_with_off(Place at, const std::string& name, Rect rect, std::string icon, std::string off_icon,
                                 std::function<void()> on_press, platform::Object*& off_slot) {
  GameObject& o = icon_button(at, name, rect, std::move(icon), theme::kLightPlum, std::move(on_press));
  const Rect glyph = o.children().front()->rect();
  // The caller gets the off look through off_slot and switches it; both glyphs share one
  // rectangle, so the picture does not shift.
  off_slot = &look_over(o, name + "_off", theme::kPlum, glyph, std::move(off_icon));
  return o;
}

TextButton text_button(Place at, const std::string& name, Rect rect, std::string icon, std::string text,
                       engine::Color fill, std::function<void()> on_press, std::string label_name,
                       theme::FitGroup group) {
  GameObject& o = at.make(name, rect);
  o.add_shape({fill, rect.h / 2});
  o.add_button(std::move(on_press));
  const float side = rect.h * 0.56f;
  const float pad = rect.h * 0.3f;
  picture(o, name + "_icon", Rect{rect.x + pad, rect.center_y() - side / 2, side, side}, std::move(icon));
  // At x 0, 400 wide and 100 high, the pad is 30 and the icon 56, so the text starts at 104 and is
  // 266 wide. The button must be wider than 1.34 times its height, or no width is left for the
  // text.
  const float text_x = rect.x + pad + side + pad * 0.6f;
  GameObject& caption =
      label(o, std::move(label_name), Rect{text_x, rect.y, rect.x + rect.w - pad - text_x, rect.h}, std::move(text),
            theme::grouped(theme::text(rect.h * 0.36f, theme::ink_on(fill), true, engine::TextAlign::Left), group));
  return {o, caption};
}

GameObject& caption_under(GameObject& button, std::string text, theme::FitGroup group, float width, int lines,
                          GameObject* parent) {
  const Rect& b = button.rect();
  const float w = std::max(width, b.w);
  const float line = theme::kCaptionSize * 1.2f;
  // The caption starts 8 below the button and allows 48 per line, so two lines give a height of
  // 100. It is named after the button even when another parent holds it.
  GameObject& o = label(parent ? *parent : button, button.name() + "_caption",
                        Rect{b.center_x() - w / 2, b.y + b.h + 8, w, line * static_cast<float>(lines) + 4},
                        std::move(text), theme::grouped(theme::text(theme::kCaptionSize, theme::kCream), group));
  o.label_widget()->style().min_scale = 0.6f;
  return o;
}

GameObject& caption_button(Place at, const std::string& name, Rect rect, std::string text, engine::Color fill,
                           std::function<void()> on_press) {
  GameObject& o = at.make(name, rect);
  o.add_shape({fill, rect.h / 2});
  o.add_button(std::move(on_press));
  // The size stops growing at 52, reached at a height of about 137; a button 100 high gets 38.
  engine::TextStyle style = theme::text(std::min(52.0f, rect.h * 0.38f), theme::ink_on(fill));
  style.min_scale = 0.5f;
  const float pad = std::min(40.0f, rect.h * 0.3f);
  label(o, name + "_text", Rect{rect.x + pad, rect.y, rect.w - 2 * pad, rect.h}, std::move(text), style);
  return o;
}

GameObject& text_field(Place at, const std::string& name, Rect rect, std::string hint) {
  using namespace theme;
  // The frame around it is an object of its own, so that the text keeps clear of the border.
  GameObject& outer = at.make(name + "_frame", rect);
  engine::ShapeWidget& frame = outer.add_shape({kPlum, 28, kLightPlum, 5});
  const float pad = 36;
  GameObject& o = outer.add_child(name, Rect{rect.x + pad, rect.y, rect.w - 2 * pad, rect.h});
  engine::TextStyle style = theme::text(rect.h * 0.4f, kCream, false, engine::TextAlign::Left);
  style.min_scale = 0.3f;  // a long word stays on one line
  engine::LabelWidget& shown = o.add_label("", style);
  // The hint has to remain the field's first child: build_words takes its label from there.
  GameObject& hint_object = label(o, name + "_hint", o.rect(), std::move(hint),
                                  theme::text(rect.h * 0.38f, kLilac, false, engine::TextAlign::Left));
  engine::TextFieldWidget& field = o.add_text_field();
  field.display = &shown;
  field.hint = &hint_object;
  field.frame = &frame;
  field.idle_border = kLightPlum;
  field.focused_border = kAmber;
  // Both objects focus the field, so a press on the 36 wide margin at either side works like one
  // on the text.
  outer.add_button([&field] { field.focus(); });
  o.add_button([&field] { field.focus(); });
  // Set last, once the field has its display, hint and border colours.
  field.set_text("");
  return o;
}

GameObject& overlay_backdrop(GameObject& overlay, std::string name) {
  GameObject& veil = overlay.add_child(std::move(name), Rect{0, 0, engine::kReferenceWidth, engine::kReferenceHeight});
  veil.add_shape({engine::Color{8, 4, 16, 230}});
  // The handler is empty, so a press on the veil itself triggers no action.
  veil.add_button({});
  return veil;
}

GameObject& sound(Place at, std::string name, std::string clip) {
  GameObject& o = at.make(std::move(name), Rect{});
  // Read before clip is moved from on the next line. An unknown clip name gives a length of 0
  // here, not an error.
  const double duration = sound_duration(clip);
  o.add_sound(std::move(clip), duration, false);
  return o;
}

engine::Clip entry_clip(float delay, float from, float rise) {
  using engine::Ease;
  constexpr float kLength = 0.4f;
  engine::Clip clip{"enter", delay + kLength, false, {}, {}};
  // The start value is held from 0 to the delay, so a delayed object waits at its initial size.
  // With a delay of 0.2 it reaches full size at 0.6, after OutBack has carried it slightly beyond.
  const std::vector<engine::Keyframe> grow{{0, from}, {delay, from}, {delay + kLength, 1, Ease::OutBack}};
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, grow});
  clip.tracks.push_back({nullptr, engine::Channel::ScaleY, grow});
  clip.tracks.push_back(
      {nullptr, engine::Channel::OffsetY, {{0, rise}, {delay, rise}, {delay + kLength, 0, Ease::Out}}});
  // Opacity is complete at 60 percent of the motion, 0.24 seconds after the delay, so the end of
  // the movement is seen fully opaque.
  clip.tracks.push_back({nullptr, engine::Channel::Alpha, {{0, 0}, {delay, 0}, {delay + kLength * 0.6f, 1}}});
  return clip;
}

void play_when_shown(GameObject& object, engine::Clip clip) {
  engine::AnimationWidget& animation = object.add_animation(false);
  animation.add_clip(std::move(clip));
  animation.set_play_on_show(true);
}

GameObject& music_object(Place at) {
  GameObject& o = at.make(std::string(platform::kMusicObject), Rect{});
  o.set_tag(std::string(platform::kMusicObject));
  // The length comes from the sound table, 32 beats of 0.75 seconds or 24 seconds, without
  // synthesizing the music here.
  o.add_sound("music", sound_duration("music"), true);
  o.add<shell::BGSoundScript>();
  return o;
}

}  // namespace vantrel::scenes
