#include "frontends/web/canvas_view.h"

#include <cmath>

#include "frontends/common/fit_groups.h"
#include "frontends/web/host.h"

namespace vantrel::web {
namespace {

constexpr engine::Color kNight{0x1B, 0x10, 0x30, 255};

}  // namespace

bool CanvasView::present(const engine::DrawList& given, bool list_changed) {
  const bool stale = vantrel_host_view_stale() == 1;
  if (!list_changed && !stale && frames_drawn_ > 0) return false;
  // The texts of a group at one size, as in the window.
  engine::DrawList grouped;
  const bool groups = frontends::has_fit_groups(given);
  if (groups) {
    grouped = given;
    frontends::share_group_sizes(grouped, [this](const engine::DrawCommand& c) {
      const frontends::FittedText& fitted = text_.fit(
          c.text, std::round(c.rect.w / c.scale_x), std::round(c.rect.h / c.scale_y), c.font_size, c.bold, c.min_scale);
      return c.font_size > 0 ? fitted.size / c.font_size : 1.0f;
    });
  }
  const engine::DrawList& list = groups ? grouped : given;
  // The bands beside the reference space continue what covers the whole of it, as in the window.
  vantrel_host_begin_frame(packed_color(engine::backdrop_color(list, kNight)));
  engine::Perspective perspective;  // the page starts every frame without one
  for (const engine::DrawCommand& c : list) {
    const engine::Rect& r = c.rect;
    if (c.perspective != perspective) {
      perspective = c.perspective;
      vantrel_host_perspective(perspective.left, perspective.width, perspective.centre_y,
                               perspective.none() ? 0 : perspective.taper);
    }
    switch (c.kind) {
      case engine::DrawKind::Shape:
        vantrel_host_shape(r.x, r.y, r.w, r.h, packed_color(c.color), c.radius, packed_color(c.border), c.border_width,
                           c.softness, c.scale_x, c.scale_y);
        break;
      case engine::DrawKind::Picture:
        vantrel_host_picture(c.picture.c_str(), r.x, r.y, r.w, r.h, packed_color(c.color), c.scale_x, c.scale_y);
        break;
      case engine::DrawKind::Text: {
        if (c.text.empty() || c.color.a == 0 || c.scale_x < 0.01f || c.scale_y < 0.01f || r.w <= 0 || r.h <= 0) break;
        // Laid out in the label's own, unsqueezed box (on whole reference pixels, so a squeeze
        // that changes every frame keeps one layout); the page squeezes the drawn lines.
        const frontends::FittedText& fitted = text_.fit(c.text, std::round(r.w / c.scale_x),
                                                        std::round(r.h / c.scale_y), c.font_size, c.bold, c.min_scale);
        if (fitted.lines.empty()) break;
        vantrel_host_text(joined_lines(fitted).c_str(), r.x, r.y, r.w, r.h, packed_color(c.color), fitted.size,
                          fitted.line_height, static_cast<int>(c.align), c.bold ? 1 : 0, c.scale_x, c.scale_y);
        break;
      }
    }
  }
  vantrel_host_end_frame();
  ++frames_drawn_;
  return true;
}

void CanvasView::prepare_scene(engine::Engine& engine) {
  if (engine.current_name() == prepared_scene_) return;
  prepared_scene_ = engine.current_name();
  engine.for_each_object([](engine::GameObject& o) {
    if (const engine::PictureWidget* p = o.picture(); p && !o.destroyed()) {
      const engine::Rect r = o.rect();
      vantrel_host_prepare_picture(p->name.c_str(), r.w, r.h, o.shown() ? 1 : 0);
    }
  });
}

}  // namespace vantrel::web
