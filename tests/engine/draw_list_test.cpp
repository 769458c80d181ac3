// The draw list: what is shown, back to front, and whether it changed since the last frame.

#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each command as "kind:content", back to front.
std::vector<std::string> summary(const engine::DrawList& list) {
  // Shapes have no content to tell them apart, so they give the bare word.
  std::vector<std::string> out;
  for (const engine::DrawCommand& c : list) {
    switch (c.kind) {
      case engine::DrawKind::Shape: out.push_back("shape"); break;
      case engine::DrawKind::Picture: out.push_back("picture:" + c.picture); break;
      case engine::DrawKind::Text: out.push_back("text:" + c.text); break;
    }
  }
  return out;
}

class DrawListTest : public EngineTest {
 protected:
  // The title is a child of the panel, so hiding, fading or destroying the panel takes both away.
  // The label without text is there to show that it appears neither in the draw list nor in the
  // standby list.
  void SetUp() override {
    engine.register_scene("S", [](engine::Engine& e) {
      e.create("background", {0, 0, 1080, 1920}).add_shape({engine::rgb(0x112233)});
      engine::GameObject& panel = e.create("panel", {100, 100, 800, 800});
      panel.add_picture("panel");
      panel.add_child("title", {100, 100, 800, 100}).add_label("Title");
      e.create("hint", {100, 1000, 800, 100}).add_label("Hint");
      e.create("empty", {100, 1200, 800, 100}).add_label("");
    });
    engine.launch("S");
  }
};

TEST_F(DrawListTest, ShownObjectsAreDrawnInTreeOrder) {
  EXPECT_THAT(summary(engine.draw_list()), ElementsAre("shape", "picture:panel", "text:Title", "text:Hint"));
}

TEST_F(DrawListTest, HiddenObjectsAndWhatIsUnderThemAreAbsent) {
  object("panel").set_active(false);
  frame();
  EXPECT_THAT(summary(engine.draw_list()), ElementsAre("shape", "text:Hint"));
  object("panel").set_active(true);
  // The panel is back, but its child is now hidden on its own, so only the picture returns.
  object("title").set_active(false);
  frame();
  EXPECT_THAT(summary(engine.draw_list()), ElementsAre("shape", "picture:panel", "text:Hint"));
}

TEST_F(DrawListTest, ALabelWithDrawingDisabledIsAbsentWhileItsObjectStaysShown) {
  // This switches off the label alone; the object stays active, which the last check confirms.
  object("hint").label()->set_drawing_enabled(false);
  frame();
  EXPECT_THAT(summary(engine.draw_list()), ElementsAre("shape", "picture:panel", "text:Title"));
  EXPECT_TRUE(object("hint").shown());
}

// What a front end may prepare while nothing moves: the pictures and texts not drawn now, where
// they stand, and nothing that is drawn.
TEST_F(DrawListTest, TheStandbyListHoldsWhatIsNotDrawnNow) {
  EXPECT_THAT(summary(engine.standby_list()), IsEmpty()) << "everything is drawn";
  object("panel").set_active(false);  // with its title
  object("hint").label()->set_drawing_enabled(false);
  frame();
  // Standby entries keep tree order as well, whatever the reason each one is not drawn: the panel
  // is inactive, the title sits under it, and the hint's label has drawing disabled.
  EXPECT_THAT(summary(engine.standby_list()), ElementsAre("picture:panel", "text:Title", "text:Hint"));
  const engine::DrawList standby = engine.standby_list();
  // The first entry is the panel's picture. Its rectangle is still worked out while the panel is
  // hidden, so a front end can prepare it at the right place and size.
  EXPECT_EQ(standby[0].rect, object("panel").screen_rect()) << "where it stands";
  engine.destroy(object("panel"));
  frame();
  EXPECT_THAT(summary(engine.standby_list()), ElementsAre("text:Hint")) << "nothing of a destroyed object";
}

TEST_F(DrawListTest, AFullyTransparentObjectIsAbsent) {
  // Alpha reaches down the tree: the title's own alpha is untouched, yet it disappears with the
  // panel.
  object("panel").transform().alpha = 0;
  frame();
  EXPECT_THAT(summary(engine.draw_list()), ElementsAre("shape", "text:Hint"));
}

TEST_F(DrawListTest, OnlyFramesThatChangeSomethingReportAChange) {
  // This frame takes up whatever launching the scene changed, so that the checks below start from
  // a settled list. Each real change is then reported by one frame, and the next one, with nothing
  // new, reports none.
  frame();
  EXPECT_FALSE(engine.draw_list_changed());
  object("hint").label()->set_text("Hint");  // the same text
  frame();
  EXPECT_FALSE(engine.draw_list_changed());
  object("hint").label()->set_text("Other");
  frame();
  EXPECT_TRUE(engine.draw_list_changed());
  frame();
  EXPECT_FALSE(engine.draw_list_changed());
  // Moving or scaling counts as a change too, even though the same objects are drawn in the same
  // order.
  object("panel").transform().scale_x = 0.5f;
  frame();
  EXPECT_TRUE(engine.draw_list_changed());
  frame();
  EXPECT_FALSE(engine.draw_list_changed());
}

TEST_F(DrawListTest, ADestroyedObjectLeavesTheListAtTheEndOfItsFrame) {
  engine.destroy(object("hint"));
  frame();
  EXPECT_TRUE(engine.draw_list_changed());
  EXPECT_THAT(summary(engine.draw_list()), ElementsAre("shape", "picture:panel", "text:Title"));
}

TEST_F(DrawListTest, AnEmptySceneDrawsNothing) {
  engine.register_scene("Empty", [](engine::Engine&) {});
  // The new scene has replaced the old one, with all its objects, once the next frame has run.
  engine.load("Empty");
  frame();
  EXPECT_THAT(engine.draw_list(), IsEmpty());
}

TEST(BackdropColor, IsTheTopmostOpaqueSquareShapeOverTheWholeArea) {
  const engine::Color fallback = engine::rgb(0x010203);
  // The kind is left at its default, which the cases rely on being a shape; radius 0 means square
  // corners.
  auto shape = [](engine::Rect r, engine::Color fill, float radius = 0) {
    engine::DrawCommand c;
    c.rect = r;
    c.color = fill;
    c.radius = radius;
    return c;
  };
  const engine::Rect whole{0, 0, 1080, 1920};
  const engine::DrawCommand night = shape(whole, engine::rgb(0x1B1030));
  // Reaches 10 beyond the area on each side, so a backdrop needs to cover the area, not match it
  // exactly.
  const engine::DrawCommand dark = shape({-10, -10, 1100, 1940}, engine::rgb(0x140B26));
  engine::DrawCommand picture = shape(whole, engine::rgb(0xFFFFFF));
  picture.kind = engine::DrawKind::Picture;
  // The veil case blends: black at alpha 128 leaves 127/255 of 0x1B1030, so 27, 16 and 48 become
  // 13, 8 and 24, which is 0x0D0818. A veil below an opaque backdrop adds nothing. The last panel
  // starts at x = 1 and leaves one column bare, which is enough to give the fallback.
  const struct {
    const char* what;
    engine::DrawList list;
    engine::Color expected;
  } cases[] = {
      {"nothing drawn", {}, fallback},
      {"one background", {night}, night.color},
      {"a backdrop drawn over the background", {night, dark}, dark.color},
      {"smaller things over the backdrop", {night, shape({0, 0, 1080, 300}, engine::rgb(0xFF0000))}, night.color},
      {"a translucent veil over it", {night, shape(whole, engine::rgb(0x000000, 128))}, engine::rgb(0x0D0818)},
      {"a veil under the backdrop", {shape(whole, engine::rgb(0xFFFFFF, 128)), dark}, dark.color},
      {"a rounded panel as large as the area", {night, shape(whole, engine::rgb(0x00FF00), 40)}, night.color},
      {"a picture over the whole area", {night, picture}, night.color},
      {"only a panel short of the edges", {shape({1, 0, 1079, 1920}, engine::rgb(0x0000FF))}, fallback},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::backdrop_color(c.list, fallback), c.expected) << c.what;
}

}  // namespace
}  // namespace vantrel::engine_test
