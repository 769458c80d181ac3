/*
 * Turns the widgets of one object into draw commands at the end of a shared list, and works on
 * lists already built. Normal and standby drawing share one routine, which appends shape, picture,
 * slider and text in that order, so that the later ones lie on top. The engine appends a button
 * and its children before it applies the pressed look from the index where they began, so the
 * whole group shrinks together. The backdrop colour likewise relies on the list being back to
 * front.
 */
#include "engine/draw_list.h"

#include <algorithm>

#include "engine/game_object.h"

namespace vantrel::engine {
namespace {

DrawCommand shape(const Rect& rect, Color fill, float radius, Color border = {0, 0, 0, 0}, float border_width = 0) {
  DrawCommand c;
  c.kind = DrawKind::Shape;
  c.rect = rect;
  c.color = fill;
  c.radius = radius;
  c.border = border;
  c.border_width = border_width;
  return c;
}

Color faded(Color c, float alpha) {
  // Adding 0.5 before the cast rounds to nearest: alpha 255 at a fade of 0.5 gives 128. The clamp
  // keeps the cast within a byte.
  c.a = static_cast<std::uint8_t>(std::clamp(c.a * alpha + 0.5f, 0.0f, 255.0f));
  return c;
}

void append_slider(const SliderWidget& slider, const Rect& r, float alpha, DrawList& out) {
  const float track_h = std::max(8.0f, r.h * 0.22f);
  // An empty range puts the knob at the start instead of dividing by zero.
  const float t = slider.max() > slider.min() ? (slider.value() - slider.min()) / (slider.max() - slider.min()) : 0;
  const Rect track{r.x, r.center_y() - track_h / 2, r.w, track_h};
  const Rect fill{r.x, track.y, r.w * t, track_h};
  const float knob = r.h;
  // The knob is centred on the end of the fill: with r.x 0, width 200, height 40 and t 0.5 it
  // spans 80 to 120. At either end half of it extends past the track.
  const Rect knob_rect{r.x + r.w * t - knob / 2, r.y, knob, knob};
  out.push_back(shape(track, faded(slider.style.track, alpha), track_h / 2));
  out.push_back(shape(fill, faded(slider.style.fill, alpha), track_h / 2));
  out.push_back(
      shape(knob_rect, faded(slider.style.knob, alpha), knob / 2, faded(slider.style.knob_ring, alpha), knob * 0.1f));
}

}  // namespace

Color backdrop_color(const DrawList& list, Color fallback) {
  auto covers = [](const DrawCommand& c) {
    return c.kind == DrawKind::Shape && c.radius == 0 && c.rect.x <= 0 && c.rect.y <= 0 &&
           c.rect.x + c.rect.w >= kReferenceWidth && c.rect.y + c.rect.h >= kReferenceHeight;
  };
  std::size_t from = 0;
  // The index is tested before it is decremented, so an empty list ends the loop at once despite
  // the unsigned type.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (covers(list[i]) && list[i].color.a == 255) {
      from = i;
      fallback = list[i].color;
      break;
    }
  }
  // Veils over it (an overlay's dimming) tint the bars as they tint the area.
  Color c = fallback;
  // With no opaque cover found, this starts at 0 and lays every full-area veil over the caller's
  // fallback.
  for (std::size_t i = from; i < list.size(); ++i) {
    const Color v = list[i].color;
    if (!covers(list[i]) || v.a == 255) continue;
    auto blend = [&](std::uint8_t top, std::uint8_t under) {
      // Adding 127 rounds the division to nearest: black at alpha 128 over 200 gives 100.
      return static_cast<std::uint8_t>((top * v.a + under * (255 - v.a) + 127) / 255);
    };
    c = Color{blend(v.r, c.r), blend(v.g, c.g), blend(v.b, c.b), 255};
  }
  return c;
}

void apply_pressed_look(DrawList& list, std::size_t first, const Rect& around) {
  constexpr float kScale = 0.92f;
  constexpr float kShade = 0.78f;
  const float cx = around.center_x(), cy = around.center_y();
  auto shade = [](Color c) {
    return Color{static_cast<std::uint8_t>(c.r * kShade), static_cast<std::uint8_t>(c.g * kShade),
                 static_cast<std::uint8_t>(c.b * kShade), c.a};
  };
  for (std::size_t i = first; i < list.size(); ++i) {
    DrawCommand& c = list[i];
    // Position and size shrink about the same centre: with cx 100, a rect from 50 to 150 becomes
    // 54 to 146.
    c.rect = Rect{cx + (c.rect.x - cx) * kScale, cy + (c.rect.y - cy) * kScale, c.rect.w * kScale, c.rect.h * kScale};
    c.radius *= kScale;
    c.border_width *= kScale;
    c.scale_x *= kScale;
    c.scale_y *= kScale;
    c.color = shade(c.color);
    c.border = shade(c.border);
  }
}

namespace {

// `standby`: the pictures and texts only, with a label's text whether it is drawn now or not.
void append_commands(GameObject& object, DrawList& out, bool standby) {
  // Standby ignores the fade, since a faded-out object would otherwise return below with nothing
  // to prepare.
  const float alpha = standby ? 1.0f : object.screen_alpha();
  if (alpha <= 0) return;
  const Rect r = object.screen_rect();
  const Rect& base = object.rect();
  // An object without width or height at rest gets scale 1, which avoids a division by zero.
  const float scale_x = base.w > 0 ? r.w / base.w : 1;
  const float scale_y = base.h > 0 ? r.h / base.h : 1;
  const Perspective perspective = object.screen_perspective();
  const std::size_t first = out.size();
  if (const ShapeWidget* s = object.shape(); s && !standby) {
    out.push_back(shape(r, faded(s->fill, alpha), s->radius, faded(s->border, alpha), s->border_width));
    out.back().softness = s->softness;
    out.back().scale_x = scale_x;
    out.back().scale_y = scale_y;
  }
  if (const PictureWidget* p = object.picture()) {
    DrawCommand c;
    c.kind = DrawKind::Picture;
    c.rect = r;
    c.color = faded(p->tint, alpha);
    c.picture = p->name;
    c.scale_x = scale_x;
    c.scale_y = scale_y;
    out.push_back(std::move(c));
  }
  if (const SliderWidget* s = object.slider(); s && !standby) append_slider(*s, r, alpha, out);
  if (const LabelWidget* l = object.label_widget(); l && (standby || l->drawing_enabled()) && !l->text().empty()) {
    DrawCommand c;
    c.kind = DrawKind::Text;
    c.rect = r;
    c.color = faded(l->style().color, alpha);
    c.text = l->text();
    c.font_size = l->style().size;
    c.align = l->style().align;
    c.bold = l->style().bold;
    c.min_scale = l->style().min_scale;
    c.fit_group = l->style().fit_group;
    c.scale_x = scale_x;
    c.scale_y = scale_y;
    out.push_back(std::move(c));
  }
  // Only commands from this call are touched, the slider's parts included; those of earlier
  // objects keep their own perspective.
  for (std::size_t i = first; i < out.size(); ++i) out[i].perspective = perspective;
}

}  // namespace

void append_draw_commands(GameObject& object, DrawList& out) { append_commands(object, out, false); }

void append_standby_commands(GameObject& object, DrawList& out) { append_commands(object, out, true); }

}  // namespace vantrel::engine
