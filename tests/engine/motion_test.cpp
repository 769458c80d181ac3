// Motion: eased keys, the turn about the vertical axis and its perspective, clips that play an
// opening once before they loop, clips that start whenever their object shows, the veil over a
// newly loaded scene, and whether the engine says something is still moving.

#include <gmock/gmock.h>

#include <cmath>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using engine::Ease;

// Checks motion as numbers: curve values, widths, alpha and the draw commands they lead to. The
// first two tests call the easing and perspective maths directly, without an engine. The others
// advance a small scene by frames of known length and then read the transforms, the draw list, or
// whether the engine reports movement. The card and word pointers are set while scene S is built,
// and the tests that load T do not use them afterwards.
TEST(Easing, EveryCurveRunsFromItsStartToItsEnd) {
  for (Ease e : {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::OutBack}) {
    EXPECT_FLOAT_EQ(engine::eased(e, 0), 0) << static_cast<int>(e);
    EXPECT_NEAR(engine::eased(e, 1), 1, 1e-6f) << static_cast<int>(e);
    // Outside the way, a value stays at its ends.
    EXPECT_FLOAT_EQ(engine::eased(e, -0.5f), engine::eased(e, 0)) << static_cast<int>(e);
    EXPECT_FLOAT_EQ(engine::eased(e, 1.5f), engine::eased(e, 1)) << static_cast<int>(e);
  }
  EXPECT_LT(engine::eased(Ease::In, 0.5f), 0.5f);
  EXPECT_GT(engine::eased(Ease::Out, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(engine::eased(Ease::InOut, 0.5f), 0.5f);
  // An In half followed by an Out half is one InOut curve: a card turns without a jolt at its edge.
  for (float t : {0.1f, 0.3f, 0.45f}) {
    // Each half takes half the time and half the height. For t = 0.3, In is read at 0.6 and halved
    // to match InOut at 0.3; Out at 0.6, halved and raised by 0.5, matches InOut at 0.8.
    EXPECT_NEAR(engine::eased(Ease::In, 2 * t) / 2, engine::eased(Ease::InOut, t), 1e-5f) << t;
    EXPECT_NEAR(0.5f + engine::eased(Ease::Out, 2 * t) / 2, engine::eased(Ease::InOut, 0.5f + t), 1e-5f) << t;
  }
  float highest = 0;
  // Only the input is held to 0..1. The result of OutBack may pass 1, so a value eased with it can
  // go beyond its end key for a while.
  for (int i = 0; i <= 100; ++i) highest = std::max(highest, engine::eased(Ease::OutBack, static_cast<float>(i) / 100));
  EXPECT_GT(highest, 1.05f) << "overshoots before it settles";
}

TEST(PerspectiveHint, TheFarEdgeIsShorterAndTheNearOneUntouched) {
  const engine::Perspective right_far{100, 200, 500, 0.2f};
  EXPECT_FLOAT_EQ(right_far.map_y(100, 300), 300);  // near edge
  // The distance from the middle line shrinks by the taper at the far edge: 300 is 200 above 500,
  // 200 * 0.8 = 160, giving 340. Halfway across only half the taper applies, so 700 goes to 500 +
  // 180 = 680.
  EXPECT_FLOAT_EQ(right_far.map_y(300, 300), 500 - 200 * 0.8f);
  EXPECT_FLOAT_EQ(right_far.map_y(200, 700), 500 + 200 * 0.9f);
  EXPECT_FLOAT_EQ(right_far.map_y(300, 500), 500) << "the middle line stays";
  const engine::Perspective left_far{100, 200, 500, -0.2f};
  EXPECT_FLOAT_EQ(left_far.map_y(300, 300), 300);
  EXPECT_FLOAT_EQ(left_far.map_y(100, 300), 500 - 200 * 0.8f);
  EXPECT_TRUE(engine::Perspective{}.none());
  EXPECT_FLOAT_EQ(engine::Perspective{}.map_y(10, 20), 20);
}

class MotionTest : public EngineTest {
 protected:
  engine::GameObject* card = nullptr;
  engine::GameObject* word = nullptr;

  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      card = &e.create("card", {100, 100, 400, 600});
      card->add_picture("card_back");
      word = &card->add_child("word", {150, 300, 300, 100});
      word->add_label("w", {});
    });
    engine.register_scene("T", [](engine::Engine& e) {
      e.create("t", {0, 0, 10, 10}).add_shape({engine::rgb(0x112233)});
    });
    engine.launch("S");
  }
};

TEST_F(MotionTest, ATurnNarrowsTheObjectAndGivesEverythingOnItTheSamePerspective) {
  // The turn is in degrees and the width follows its cosine: 400 * cos 60 = 200. The centre stays
  // at 100 + 400 / 2 = 300.
  card->transform().turn = 60;
  const engine::Rect r = card->screen_rect();
  EXPECT_NEAR(r.w, 200, 1e-3f);
  EXPECT_NEAR(r.center_x(), 300, 1e-3f);
  const engine::Perspective p = card->screen_perspective();
  EXPECT_GT(p.taper, 0) << "turning one way, the right edge goes away";
  EXPECT_NEAR(p.taper, engine::kPerspectiveTaper * std::sin(60 * 3.14159265f / 180), 1e-5f);
  EXPECT_EQ(word->screen_perspective(), p) << "the label is on the card: one perspective for both";
  card->transform().turn = -60;
  EXPECT_LT(card->screen_perspective().taper, 0);
  card->transform().turn = 0;
  // No frame runs between setting the turn and this check: the child's perspective follows its
  // parent's current transform.
  EXPECT_TRUE(word->screen_perspective().none());

  card->transform().turn = 60;
  frame();
  const engine::DrawList& list = engine.draw_list();
  ASSERT_EQ(list.size(), 2u);
  for (const auto& c : list) EXPECT_EQ(c.perspective, p);
  EXPECT_NEAR(list[0].scale_x, 0.5f, 1e-4f) << "the picture knows it is drawn at half its width";
  EXPECT_NEAR(list[1].scale_x, 0.5f, 1e-4f);

  // A shape on the card knows it too: a front end can draw it once at rest and turn that.
  card->add_child("shadow", card->rect()).add_shape({engine::rgb(0x112233)});
  frame();
  const engine::DrawList& with_shape = engine.draw_list();
  ASSERT_EQ(with_shape.size(), 3u);
  EXPECT_EQ(with_shape[2].kind, engine::DrawKind::Shape);
  EXPECT_NEAR(with_shape[2].scale_x, 0.5f, 1e-4f);
  EXPECT_NEAR(with_shape[2].scale_y, 1.0f, 1e-4f);
  EXPECT_EQ(with_shape[2].perspective, p);
}

TEST_F(MotionTest, ALoopingClipPlaysItsOpeningOnceAndLoopsTheRest) {
  engine::AnimationWidget& a = card->add_animation(false);
  engine::Clip clip{"pulse", 1, true, {}, {}};
  clip.loop_from = 0.5f;
  // The value at loop_from and the last key are both 1, so the jump from 1 s back to 0.5 s does
  // not show. Scale 0 occurs only in the opening.
  clip.tracks.push_back({nullptr, engine::Channel::ScaleX, {{0, 0}, {0.5f, 1}, {0.75f, 2}, {1, 1}}});
  int openings = 0, beats = 0;
  clip.events.push_back({0.25f, [&] { ++openings; }});
  clip.events.push_back({0.75f, [&] { ++beats; }});
  a.add_clip(std::move(clip));
  a.play_default();
  // Beats fall at 0.75, 1.25, 1.75 and 2.25 s of play. Steps of 0.25 are exact in binary, so
  // rounding cannot push an event into another frame.
  frames(10, 0.25f);  // 2.5 s: the opening, then four loops of half a second
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(beats, 4);
  EXPECT_TRUE(a.playing());
  float lowest = 10;
  // Eight steps of 0.0625 s cover one whole loop of 0.5 s.
  for (int i = 0; i < 8; ++i) {
    frame(0.0625f);
    lowest = std::min(lowest, card->transform().scale_x);
  }
  EXPECT_GE(lowest, 1 - 1e-4f) << "the loop never goes back to the opening's first pose";
}

TEST_F(MotionTest, AClipThatPlaysOnShowStartsAgainEachTimeItsObjectShows) {
  engine::AnimationWidget& a = word->add_animation(false);
  a.add_clip({"enter", 0.5f, false, {{nullptr, engine::Channel::Alpha, {{0, 0}, {0.5f, 1}}}}, {}});
  a.set_play_on_show(true);
  word->set_active(false);
  frame();
  frame();
  EXPECT_FALSE(a.playing()) << "hidden from the start: nothing plays";
  for (int round = 0; round < 2; ++round) {
    word->set_active(true);
    frame();
    EXPECT_TRUE(a.playing()) << round;
    // One frame of about 1/60 s into a 0.5 s fade gives roughly 0.03. In the second round alpha
    // was left at 1, so this also shows that the first pose is applied again.
    EXPECT_LT(word->transform().alpha, 0.1f) << "it starts from the clip's first pose";
    frames(40);
    EXPECT_FALSE(a.playing());
    EXPECT_FLOAT_EQ(word->transform().alpha, 1);
    word->set_active(false);
    frame();
  }
}

TEST_F(MotionTest, ALoadedSceneIsThereAtOnceUnderAVeilThatClears) {
  engine.set_scene_transition(engine::rgb(0x000000), 0.2f);
  frame();
  EXPECT_FALSE(engine.animating());
  engine.load("T");
  frame();
  ASSERT_EQ(engine.current_name(), "T") << "the load does not wait for the veil";
  const engine::DrawList& list = engine.draw_list();
  // The shape of T comes first and the veil second, so the veil is drawn over the scene.
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].color, engine::rgb(0x112233)) << "the new scene is drawn from the first frame";
  EXPECT_EQ(list[1].rect, (engine::Rect{0, 0, engine::kReferenceWidth, engine::kReferenceHeight}));
  EXPECT_GT(list[1].color.a, 150);
  EXPECT_LT(list[1].color.a, 255) << "the new scene shows through from the start";
  EXPECT_TRUE(engine.animating());
  EXPECT_EQ(engine.idle_time(), 0) << "a front end that sleeps while still draws every frame of the veil";
  int last = list[1].color.a;
  int frames_with_veil = 1;
  for (int i = 0; i < 30 && engine.draw_list().size() == 2; ++i) {
    frame();
    // Entry 1 exists only while the veil is drawn, so the size is checked again after each frame
    // before reading it.
    if (engine.draw_list().size() < 2) break;
    EXPECT_LT(engine.draw_list()[1].color.a, last) << "frame " << i;
    last = engine.draw_list()[1].color.a;
    ++frames_with_veil;
  }
  EXPECT_EQ(engine.draw_list().size(), 1u);
  // 0.2 s is about 12 frames of 1/60 s; the limit leaves one more for rounding.
  EXPECT_LE(frames_with_veil, 13) << "gone within 0.2 s";
  EXPECT_FALSE(engine.animating());
}

TEST_F(MotionTest, ALaunchAndAnEngineWithoutTransitionShowNoVeil) {
  EngineBench bench;
  bench.engine.register_scene("T", [](engine::Engine& e) {
    e.create("t", {0, 0, 10, 10}).add_shape({engine::rgb(0x112233)});
  });
  // Two engines are used: this one has a transition but only launches, while the fixture's engine
  // loads a scene with no transition set.
  bench.engine.set_scene_transition(engine::rgb(0x000000), 0.2f);
  bench.engine.launch("T");
  EXPECT_EQ(bench.engine.draw_list().size(), 1u) << "the first screen appears as it is";
  engine.load("T");
  frame();
  EXPECT_EQ(engine.draw_list().size(), 1u) << "no transition was asked for";
}

TEST_F(MotionTest, AnimatingWhileAClipPlaysOnAShownObject) {
  engine::AnimationWidget& a = card->add_animation(false);
  a.add_clip({"move", 0.25f, false, {{nullptr, engine::Channel::OffsetX, {{0, 0}, {0.25f, 10}}}}, {}});
  frame();
  EXPECT_FALSE(engine.animating());
  a.play_default();
  frame();
  EXPECT_TRUE(engine.animating());
  // 20 frames are about 0.33 s, longer than the 0.25 s clip.
  frames(20);
  EXPECT_FALSE(engine.animating()) << "the clip has ended";
}

TEST_F(MotionTest, ACaptionIsDrawnOnlyWhileTheLabelItGoesWithIs) {
  engine::LabelWidget& caption = card->add_child("caption", {150, 200, 300, 50}).add_label("your word", {});
  // The caption is drawn only if its own switch and that of the linked label are both on. The link
  // is read at each query, so switching the label off counts before the next frame.
  caption.draw_with(word->label_widget());
  EXPECT_TRUE(caption.drawing_enabled());
  word->label()->set_drawing_enabled(false);
  EXPECT_FALSE(caption.drawing_enabled());
  frame();
  for (const auto& c : engine.draw_list()) EXPECT_NE(c.text, "your word");
  word->label()->set_drawing_enabled(true);
  caption.set_drawing_enabled(false);
  EXPECT_FALSE(caption.drawing_enabled()) << "its own switch still counts";
}

}  // namespace
}  // namespace vantrel::engine_test
