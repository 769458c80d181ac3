// 2D contacts: both sides are told once when their areas start to overlap, and again only after
// they have been apart.

#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ContactsTest : public EngineTest {
 protected:
  engine::GameObject* icon = nullptr;
  engine::GameObject* glass = nullptr;

  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      icon = &e.create("icon", {0, 0, 100, 100});
      icon->add_contact_area();
      icon->add<Recorder>(journal, "icon").journal_updates = false;
      glass = &e.create("glass", {50, 50, 100, 100});
      glass->add_contact_area();
      glass->add<Recorder>(journal, "glass").journal_updates = false;
      // Overlaps both but has no contact area: never part of a contact.
      e.create("plain", {0, 0, 200, 200}).add<Recorder>(journal, "plain").journal_updates = false;
    });
    engine.launch("S");
    journal.clear();
  }
};

TEST_F(ContactsTest, OverlappingAreasMeetOnceWhileTheyOverlap) {
  frames(5);
  EXPECT_THAT(journal.entries, ElementsAre("contact icon glass", "contact glass icon"));
}

TEST_F(ContactsTest, AreasMeetAgainAfterSeparating) {
  frame();
  glass->rect().x = 100;  // edges touching is not an overlap
  frames(2);
  glass->rect().x = 99;
  frames(2);
  EXPECT_THAT(journal.entries,
              ElementsAre("contact icon glass", "contact glass icon", "contact icon glass", "contact glass icon"));
}

TEST_F(ContactsTest, HidingAnAreaSeparatesIt) {
  frame();
  glass->set_active(false);
  frames(2);
  glass->set_active(true);
  frame();
  EXPECT_EQ(journal.entries.size(), 4u);
}

TEST_F(ContactsTest, TransformsMoveTheArea) {
  glass->transform().offset_x = 500;
  frames(2);
  EXPECT_THAT(journal.entries, IsEmpty());
  glass->transform().offset_x = 0;
  frame();
  EXPECT_EQ(journal.entries.size(), 2u);
}

TEST_F(ContactsTest, KeepingAnAreaAliveDoesNotMakeAnOverlapNew) {
  frame();
  engine.keep_alive(*glass);  // it moves ahead of the scene's objects in tree order
  frames(3);
  EXPECT_EQ(journal.entries.size(), 2u);
}

}  // namespace
}  // namespace vantrel::engine_test
