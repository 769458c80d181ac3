// Drawing only what changed: which parts a new draw list damages, and that drawing those parts
// over the old frame gives the same pixels as drawing the new frame whole.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string>

#include "frontends/desktop/damage.h"
#include "frontends/desktop/draw_list_renderer.h"
#include "frontends/desktop/ttf_fonts.h"

namespace vantrel::desktop {
namespace {

using engine::DrawCommand;
using engine::DrawKind;
using engine::DrawList;

const Viewport kView = Viewport::fit(540, 960);  // half the reference size

// Fields not set here keep their defaults, so callers add softness or perspective to the result.
DrawCommand shape(engine::Rect rect, engine::Color fill, float radius = 0) {
  DrawCommand c;
  c.kind = DrawKind::Shape;
  c.rect = rect;
  c.color = fill;
  c.radius = radius;
  return c;
}

// The end of game: a background, a note and two round buttons, the second with a soft shadow
// that reaches beyond its rectangle.
DrawList scene(float button_scale) {
  // The growth on each side keeps the button's centre in place: at 1.08 it is 200 * 0.08 / 2 = 8,
  // so the first button goes from x 120, width 200 to x 112, width 216, still centred on 220.
  const float grow = 200 * (button_scale - 1) / 2;
  DrawCommand shadow = shape({760 - grow, 1300 - grow, 200 + 2 * grow, 200 + 2 * grow}, {0, 0, 0, 120}, 100);
  shadow.softness = 24;
  // The order matters to the tests: the buttons are commands 2 and 3, and the shadow is last, so
  // pop_back removes it alone.
  return {shape({0, 0, 1080, 1920}, engine::rgb(0x241638)), shape({90, 800, 900, 300}, engine::rgb(0x4A2F6E), 48),
          shape({120 - grow, 1290 - grow, 200 + 2 * grow, 200 + 2 * grow}, engine::rgb(0xB79CD9), 100),
          shape({760 - grow, 1290 - grow, 200 + 2 * grow, 200 + 2 * grow}, engine::rgb(0xB79CD9), 100), shadow};
}

// True when part covers the whole of bounds: their intersection is then bounds itself. An empty
// rectangle has no intersection, so it gives false.
bool inside(const SDL_Rect& part, const SDL_Rect& bounds) {
  SDL_Rect both;
  return SDL_IntersectRect(&part, &bounds, &both) && SDL_RectEquals(&both, &bounds);
}

TEST(Damage, PartsCoverWhatChangedAndNothingElse) {
  const DrawList still = scene(1), pulsed = scene(1.08f);
  const Damage none = find_damage(still, still, kView);
  EXPECT_FALSE(none.full);
  EXPECT_TRUE(none.rects.empty());

  const Damage pulse = find_damage(still, pulsed, kView);
  ASSERT_FALSE(pulse.full);
  // Three commands changed, the two buttons and the shadow, but the shadow overlaps its button and
  // shares its part.
  ASSERT_EQ(pulse.rects.size(), 2u) << "one part around each button";
  for (std::size_t i : {2u, 3u}) {
    // A part must cover the old place as well as the new one, or a shrinking button would leave
    // its old rim on the screen. Command i belongs to part i - 2.
    const SDL_Rect old_bounds = command_bounds(still[i], kView), new_bounds = command_bounds(pulsed[i], kView);
    EXPECT_TRUE(inside(pulse.rects[i - 2], old_bounds) && inside(pulse.rects[i - 2], new_bounds)) << i;
  }
  // A button at 1.08 is 216 units or 108 pixels wide, so the limit leaves room for the shadow but
  // not for a part that joins both buttons.
  for (const SDL_Rect& r : pulse.rects) EXPECT_LT(r.w * r.h, 150 * 150) << "about a button's size at half scale";
}

TEST(Damage, WholeRedrawsAndTextBands) {
  DrawList fewer = scene(1);
  // With a different number of commands the two lists no longer pair up one to one, and the whole
  // window is redrawn.
  fewer.pop_back();
  EXPECT_TRUE(find_damage(scene(1), fewer, kView).full) << "an object hidden or a new scene";

  DrawList recoloured = scene(1);
  recoloured[0].color = engine::rgb(0x000000);
  EXPECT_TRUE(find_damage(scene(1), recoloured, kView).full) << "the whole background";

  DrawList before = scene(1), after = scene(1);
  DrawCommand text;
  text.kind = DrawKind::Text;
  text.rect = {350, 820, 610, 260};
  text.font_size = 76;
  text.text = "Find";
  before.push_back(text);
  text.text = "Found";
  after.push_back(text);
  const Damage band = find_damage(before, after, kView);
  ASSERT_FALSE(band.full);
  ASSERT_EQ(band.rects.size(), 1u);
  const PixelRect area = kView.area();
  EXPECT_EQ(band.rects[0].x, static_cast<int>(area.x));
  EXPECT_EQ(band.rects[0].w, static_cast<int>(area.w)) << "a line may be wider than its box";
  // The band starts at least one font size above the box, here at (820 - 76) * 0.5 = 372 pixels or
  // higher.
  EXPECT_LE(band.rects[0].y, static_cast<int>((820 - 76) * kView.scale));
}

// Software renderers on memory surfaces, as the window's software renderer draws into its pixels.
class Canvas {
 public:
  // Each step needs the one before: the renderer draws into the surface, and the drawer uses the
  // renderer and the fonts.
  Canvas() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kView.pixel_width, kView.pixel_height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    std::string problems;
    fonts_ = std::make_unique<TtfFonts>(FontChoice{}, problems);
    drawer_ = std::make_unique<DrawListRenderer>(renderer_, *fonts_, VANTREL_PICTURES_DIR, [](const std::string&) {});
  }
  ~Canvas() {
    // The drawer goes before the renderer it was built on, and the surface goes last because the
    // software renderer draws into it.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }
  DrawListRenderer& drawer() { return *drawer_; }
  const SDL_Surface& pixels() {
    // SDL may hold drawing commands back in a batch, so they are flushed before anyone reads the
    // surface.
    SDL_RenderFlush(renderer_);
    return *surface_;
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TtfFonts> fonts_;
  std::unique_ptr<DrawListRenderer> drawer_;
};

// Compares whole 32-bit pixels, alpha included. Both surfaces must have the same size and format,
// since the loops follow the size of the first. Rows are found through the pitch, which may be
// larger than the width in bytes.
int differing_pixels(const SDL_Surface& a, const SDL_Surface& b) {
  int differ = 0;
  for (int y = 0; y < a.h; ++y) {
    const auto* ra =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch);
    const auto* rb =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch);
    for (int x = 0; x < a.w; ++x) differ += ra[x] != rb[x];
  }
  return differ;
}

TEST(Damage, DrawingThePartsOverTheOldFrameGivesTheNewFrame) {
  Canvas parts, whole;
  DrawList shown = scene(1);
  // The first frame is drawn whole, as the parts drawn later rely on the pixels around them being
  // there already.
  parts.drawer().render(shown, kView);
  // The scales rise and then fall back to 1, so both growing and shrinking buttons are drawn over
  // an older frame.
  for (const float scale : {1.02f, 1.05f, 1.08f, 1.03f, 1.0f}) {
    const DrawList next = scene(scale);
    const Damage damage = find_damage(shown, next, kView);
    ASSERT_FALSE(damage.full) << scale;
    // This canvas is not cleared between steps, so a pixel missed in one step can still show up as
    // a difference in a later one.
    parts.drawer().render_parts(next, kView, damage.rects);
    whole.drawer().render(next, kView);
    EXPECT_EQ(differing_pixels(parts.pixels(), whole.pixels()), 0) << "at scale " << scale;
    shown = next;
  }
}

// A card turning over a still screen: its picture and soft shadow narrow towards edge-on through
// the perspective, the far edge shorter.
DrawList turning_card(float turned) {
  // The card narrows around its centre at x 540: for 0.6 turned, w is 288 and x is 396. The floor
  // of 0.05 keeps it at least 36 units wide.
  const float w = 720 * std::max(0.05f, 1 - turned), x = 180 + (720 - w) / 2;
  const engine::Perspective p{x, w, 920, 0.22f * turned};
  DrawCommand shadow = shape({x, 430, w, 1040}, {0, 0, 0, 110}, 40);
  shadow.softness = 30;
  shadow.perspective = p;
  DrawCommand card;
  card.kind = DrawKind::Picture;
  card.picture = "card_back";
  card.rect = {x, 400, w, 1040};
  card.color = engine::rgb(0xFFFFFF);
  card.scale_x = w / 720;
  card.perspective = p;
  return {shape({0, 0, 1080, 1920}, engine::rgb(0x241638)), shape({90, 1600, 900, 200}, engine::rgb(0x4A2F6E), 48),
          shadow, card};
}

TEST(Damage, ATurningCardRedrawsItsOwnPartOnlyAndGivesTheWholeFrame) {
  Canvas parts, whole;
  DrawList shown = turning_card(0);
  parts.drawer().render(shown, kView);
  for (const float turned : {0.1f, 0.3f, 0.6f, 0.9f, 0.5f, 0.0f}) {
    SCOPED_TRACE(turned);
    const DrawList next = turning_card(turned);
    const Damage damage = find_damage(shown, next, kView);
    ASSERT_FALSE(damage.full) << "the card's part is not the whole window";
    for (const SDL_Rect& r : damage.rects) {
      // The card ends at 1440 and its shadow's rectangle at 1470, above the panel at 1600, which
      // is 800 pixels at this scale.
      EXPECT_LT(r.y + r.h, static_cast<int>(1600 * kView.scale)) << "the still panel below is not redrawn";
    }
    parts.drawer().render_parts(next, kView, damage.rects);
    whole.drawer().render(next, kView);
    EXPECT_EQ(differing_pixels(parts.pixels(), whole.pixels()), 0);
    shown = next;
  }
}

}  // namespace
}  // namespace vantrel::desktop
