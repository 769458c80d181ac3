// Texts of a group drawn at one size: the front ends' fitted size of each member, shared.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "frontends/common/fit_groups.h"

namespace vantrel::frontends {
namespace {

engine::DrawCommand text(std::string what, float size, int group) {
  engine::DrawCommand c;
  c.kind = engine::DrawKind::Text;
  c.text = std::move(what);
  c.font_size = size;
  c.fit_group = group;
  c.rect = engine::Rect{0, 0, 100, 50};
  return c;
}

TEST(FitGroups, EveryMemberTakesTheSizeOfTheOneThatShrinksMost) {
  // What each text would shrink to on its own.
  const std::map<std::string, float> alone{{"Zeigen", 1.0f},     {"Abbrechen", 0.55f}, {"English", 1.0f},
                                           {"Українська", 0.8f}, {"free", 0.6f},       {"", 0.1f}};
  engine::DrawList list{text("Zeigen", 54, 1), text("Abbrechen", 54, 1), text("English", 40, 2),
                        text("Українська", 40, 2), text("free", 60, 0)};
  engine::DrawCommand shape;
  shape.fit_group = 1;  // a shape is no text: it neither counts nor changes
  shape.font_size = 10;
  list.push_back(shape);
  list.push_back(text("", 54, 1));  // an empty text draws nothing and does not count
  engine::DrawCommand squeezed = text("Zeigen", 54, 2);
  squeezed.scale_x = 0;  // a control growing in from nothing has no box yet
  list.push_back(squeezed);
  ASSERT_TRUE(has_fit_groups(list));
  int asked = 0;
  share_group_sizes(list, [&](const engine::DrawCommand& c) {
    ++asked;
    EXPECT_GT(c.scale_x, 0.0f);
    return alone.at(c.text);
  });
  EXPECT_EQ(asked, 4);  // the grouped texts with a box; never the free one
  EXPECT_FLOAT_EQ(list[0].font_size, 54 * 0.55f);
  EXPECT_FLOAT_EQ(list[1].font_size, 54 * 0.55f);
  EXPECT_FLOAT_EQ(list[2].font_size, 40 * 0.8f);  // another group, its own size
  EXPECT_FLOAT_EQ(list[3].font_size, 40 * 0.8f);
  EXPECT_FLOAT_EQ(list[4].font_size, 60);  // no group: as it was
  EXPECT_FLOAT_EQ(list[5].font_size, 10);
  EXPECT_FLOAT_EQ(list[7].font_size, 54 * 0.8f);  // drawn with its group once it grows
}

TEST(FitGroups, AListWithoutGroupsIsLeftAsItIs) {
  engine::DrawList list{text("a", 40, 0), text("b", 50, 0)};
  EXPECT_FALSE(has_fit_groups(list));
  const engine::DrawList before = list;
  share_group_sizes(list, [](const engine::DrawCommand&) { return 0.5f; });
  EXPECT_EQ(list, before);
}

}  // namespace
}  // namespace vantrel::frontends
