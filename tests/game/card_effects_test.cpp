// The card's flip, the flash of the reveal and the entry transition.

#include "game/card_effects.h"

#include <gtest/gtest.h>

#include "game_fixture.h"

namespace vantrel::game_tests {
namespace {

// The flash tests run in a small scene of their own, where contact is switched on and off by hand.
// The other tests use the real "Word" and "Play" scenes.
class CardEffects : public GameTest {
 protected:
  // A flash object, a contact area with the Collider, and a visitor whose showing makes contact.
  void launch_flash_scene() {
    launch_only("Flash", [](engine::Engine& e) {
      e.register_scene("Flash", [](engine::Engine& s) {
        engine::GameObject& flash = s.create("vantrel_glass", engine::Rect{0, 0, 100, 100});
        // The flash and the visitor both start inactive, so nothing shows and no contact exists
        // until a test calls visitor(true). The visitor's rectangle already overlaps the area, so
        // showing it is enough.
        flash.set_active(false);
        engine::GameObject& area = s.create("Collider", engine::Rect{0, 0, 100, 100});
        area.add_contact_area();
        area.add<game::Collider>().vantrel_glass = &flash;
        engine::GameObject& visitor = s.create("visitor", engine::Rect{50, 50, 100, 100});
        visitor.add_contact_area();
        visitor.set_active(false);
      });
    });
  }
  // The lookup is dereferenced unchecked, so launch_flash_scene must have run first.
  game::Collider& collider() { return *object("Collider").find_component<game::Collider>(); }
  void visitor(bool inside) { object("visitor").set_active(inside); }
};

TEST_F(CardEffects, FlashShowsInTheContactFrameAndHidesOnTheFirstFramePastAQuarterSecond) {
  launch_flash_scene();
  frame(0.0625f);
  EXPECT_FALSE(shown("vantrel_glass"));
  visitor(true);
  frame(0.0625f);
  EXPECT_TRUE(shown("vantrel_glass")) << "shown in the frame of the contact";
  EXPECT_EQ(collider().my_init, 1);
  EXPECT_EQ(collider().timer_glass, 0.0f) << "the frame of the contact does not count";
  // A sixteenth is exact in binary, so four frames add up to exactly 0.25 and test the limit
  // itself. Steps of 0.05 would bring rounding into it.
  for (int i = 1; i <= 4; ++i) {
    frame(0.0625f);
    EXPECT_TRUE(shown("vantrel_glass")) << "after " << i << " sixteenths: exactly 0.25 s is not past";
  }
  frame(0.0625f);
  EXPECT_FALSE(shown("vantrel_glass"));
  EXPECT_EQ(collider().timer_glass, 0.0f);
  EXPECT_EQ(collider().my_init, 0);

  // A later contact flashes again, for as long.
  visitor(false);
  // This frame runs with the visitor gone, so the next showing is a new contact. The contact frame
  // that follows lasts 0.5 s, twice the flash time, yet the flash still shows because that frame
  // is not counted.
  frame(0.5f);
  visitor(true);
  frame(0.5f);
  EXPECT_TRUE(shown("vantrel_glass"));
  frame(0.25f);
  EXPECT_TRUE(shown("vantrel_glass"));
  frame(0.001f);
  EXPECT_FALSE(shown("vantrel_glass"));
}

TEST_F(CardEffects, ASecondContactDuringTheFlashDoesNotLengthenIt) {
  launch_flash_scene();
  visitor(true);
  frame(0.05f);  // first contact
  visitor(false);
  frame(0.05f);
  visitor(true);
  frame(0.05f);  // second contact, 0.1 s after the first
  // The value stays 1 on the second contact: it marks a running flash and does not count contacts.
  EXPECT_EQ(collider().my_init, 1);
  EXPECT_TRUE(shown("vantrel_glass"));
  frame(0.125f);  // 0.225 s since the first contact
  EXPECT_TRUE(shown("vantrel_glass"));
  // This frame tells the two behaviours apart: a timer restarted by the second contact would stand
  // at 0.15625 s and the flash would still show.
  frame(0.03125f);  // 0.25625 s since the first, 0.15625 s since the second
  EXPECT_FALSE(shown("vantrel_glass"));
}

TEST_F(CardEffects, TouchCardPlaysTheFlipOfItsOwnObject) {
  launch("Word");
  engine::GameObject& card = object("card");
  game::flip* component = card.find_component<game::flip>();
  // A fatal check, because the next line dereferences the pointer.
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->reverse, card.animation()) << "kept when the scene started";
  EXPECT_FALSE(card.animation_widget()->playing());
  // The method is reached by its name as a string, so renaming it makes this call fail at run time
  // and not at compile time.
  EXPECT_TRUE(card.invoke("touch_card"));
  EXPECT_EQ(card.animation_widget()->current_clip(), "flip") << "the default clip";
}

TEST_F(CardEffects, EntryTransitionIsEnabledOnceWhenThePlayerCountScreenStarts) {
  launch("Play");
  engine::AnimationWidget* transition = object("tran_play").animation_widget();
  EXPECT_TRUE(transition->enabled());
  EXPECT_EQ(transition->current_clip(), "enter");
  // Sixty frames give the clip time to end. The widget then stays enabled though nothing plays, so
  // enabled() does not tell whether a clip is running.
  frames(60);
  EXPECT_FALSE(transition->playing()) << "it ran once and was not started again";
  EXPECT_TRUE(transition->enabled());
  EXPECT_EQ(object("tran_play").transform().alpha, 1.0f);
}

}  // namespace
}  // namespace vantrel::game_tests
