// Animation clips: events at their times (the start and the end included), the Active channel,
// interpolated channels and loops.

#include <gmock/gmock.h>

#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kEighth = 0.125f;  // exact in binary, so clip times land exactly on keys

class AnimationTest : public EngineTest {
 protected:
  // These three are set by the scene's builder during launch(), so they are null until SetUp has
  // run.
  engine::GameObject* card = nullptr;
  engine::GameObject* face = nullptr;
  engine::AnimationWidget* animation = nullptr;

  void SetUp() override {
    engine.register_scene("S", [this](engine::Engine& e) {
      card = &e.create("card", {0, 0, 100, 100});
      face = &e.create("face", {0, 0, 100, 100});
      animation = &card->add_animation(true);
    });
    engine.launch("S");
  }
  // The frame number is read when the event runs, not when the clip is built, so "e0.5 at 4" means
  // the fourth frame ran it.
  std::function<void()> note(std::string what) {
    return [this, what = std::move(what)] { journal.add(what + " at " + std::to_string(engine.frame_count())); };
  }
  engine::Clip clip(std::string name, float duration, bool loop, const std::vector<float>& event_times) {
    engine::Clip c{std::move(name), duration, loop, {}, {}};
    for (float t : event_times) c.events.push_back({t, note("e" + platform::format_number(t))});
    return c;
  }
};

// At an eighth of a second per frame, 0.5 is reached in frame 4 and 1 in frame 8. The event at 0
// waits for the first frame instead of running inside play_default(). The four frames after the
// end show that nothing runs twice.
TEST_F(AnimationTest, EventsRunOnceEachAtTheStartInTheMiddleAndAtTheEnd) {
  animation->add_clip(clip("main", 1, false, {0, 0.5f, 1}));
  animation->play_default();
  EXPECT_TRUE(animation->playing());
  frames(12, kEighth);
  EXPECT_THAT(journal.entries, ElementsAre("e0 at 1", "e0.5 at 4", "e1 at 8"));
  EXPECT_FALSE(animation->playing());
}

TEST_F(AnimationTest, TheEndEventRunsWhenTheLastFrameOvershootsTheEnd) {
  animation->add_clip(clip("main", 1, false, {0.5f, 1}));
  animation->play_default();
  // The clip time goes 0.3, 0.6, 0.9, 1.2: 0.5 is passed in frame 2 and the end in frame 4, though
  // no frame lands on either.
  frames(6, 0.3f);
  EXPECT_THAT(journal.entries, ElementsAre("e0.5 at 2", "e1 at 4"));
}

TEST_F(AnimationTest, TheActiveChannelStepsAndTheOthersInterpolate) {
  engine::Clip c = clip("turn", 1, false, {});
  c.tracks.push_back({face, engine::Channel::Active, {{0, 1}, {0.5f, 0}}});
  // A track without a target moves the object that carries the animation, here the card.
  c.tracks.push_back({nullptr, engine::Channel::ScaleX, {{0, 1}, {0.5f, 0}, {1, 1}}});
  animation->add_clip(std::move(c));
  // Hidden beforehand, so that only the clip's key at 0 can make it visible again.
  face->set_active(false);
  animation->play_default();
  EXPECT_TRUE(face->active_self());  // the first pose shows at once
  struct Pose {
    bool face_shown;
    float scale_x;
  };
  std::vector<Pose> poses;
  for (int i = 0; i < 9; ++i) {
    frame(kEighth);
    poses.push_back({face->active_self(), card->transform().scale_x});
  }
  // ScaleX falls from 1 to 0 over four frames, 0.25 a frame, and climbs back over the next four.
  // Active has no values in between: it holds 1 until the key at 0.5, which frame 4 reaches. The
  // ninth pose lies past the end and keeps the last values.
  const Pose expected[] = {{true, 0.75f}, {true, 0.5f},   {true, 0.25f}, {false, 0}, {false, 0.25f},
                           {false, 0.5f}, {false, 0.75f}, {false, 1},    {false, 1}};
  for (std::size_t i = 0; i < poses.size(); ++i) {
    EXPECT_EQ(poses[i].face_shown, expected[i].face_shown) << "after frame " << i + 1;
    EXPECT_FLOAT_EQ(poses[i].scale_x, expected[i].scale_x) << "after frame " << i + 1;
  }
}

// A round of 0.5 takes four frames. Frames 4, 8 and 12 end one round and begin the next, so the
// event at 0 runs in those very frames, while 0.25 comes two frames after each start.
TEST_F(AnimationTest, ALoopRunsItsEventsEveryRoundAndKeepsPlaying) {
  animation->add_clip(clip("pulse", 0.5f, true, {0, 0.25f}));
  animation->play_default();
  frames(12, kEighth);
  EXPECT_THAT(journal.with_prefix("e0 "), ElementsAre("e0 at 1", "e0 at 4", "e0 at 8", "e0 at 12"));
  EXPECT_THAT(journal.with_prefix("e0.25"), ElementsAre("e0.25 at 2", "e0.25 at 6", "e0.25 at 10"));
  EXPECT_TRUE(animation->playing());
}

TEST_F(AnimationTest, AnEventAtTheEndCanPlayItsOwnClipAgain) {
  int rounds = 0;
  engine::Clip c = clip("again", 0.5f, false, {0.5f});
  c.events.push_back({0.5f, [&] {
                        // The first two rounds start the clip again from inside its own end event
                        // and the third lets it finish, so the ends fall at frames 4, 8 and 12 and
                        // the clip is stopped by frame 16.
                        if (++rounds < 3) animation->play_default();
                      }});
  animation->add_clip(std::move(c));
  animation->play_default();
  frames(16, kEighth);
  EXPECT_THAT(journal.entries, ElementsAre("e0.5 at 4", "e0.5 at 8", "e0.5 at 12"));
  EXPECT_FALSE(animation->playing());
}

TEST_F(AnimationTest, AnEventCanSwitchToAnotherClip) {
  engine::Clip first = clip("first", 0.25f, false, {0.25f});
  first.events.push_back({0.25f, [this] { animation->play("second"); }});
  animation->add_clip(std::move(first));
  animation->add_clip(clip("second", 0.25f, false, {0, 0.25f}));
  animation->play_default();
  frames(6, kEighth);
  // The switch happens in frame 2, but the second clip takes its first step in frame 3, where its
  // event at 0 runs; its end follows in frame 4.
  EXPECT_THAT(journal.entries, ElementsAre("e0.25 at 2", "e0 at 3", "e0.25 at 4"));
}

TEST_F(AnimationTest, EnablingPlaysTheDefaultClipAndDisablingStopsIt) {
  animation->add_clip(clip("main", 1, false, {0, 0.5f}));
  animation->add_clip(clip("other", 1, false, {}));
  animation->set_enabled(true);
  EXPECT_TRUE(animation->enabled());
  // The default is the clip added first.
  EXPECT_EQ(animation->current_clip(), "main");
  frame(kEighth);
  animation->set_enabled(false);
  // Enough frames to pass 0.5, had the clip gone on playing.
  frames(8, kEighth);
  EXPECT_THAT(journal.entries, ElementsAre("e0 at 1"));
  EXPECT_FALSE(animation->playing());
  // A clip can be chosen by name even while the animation is disabled; an unknown name is refused
  // with false.
  EXPECT_TRUE(animation->play("other"));
  EXPECT_EQ(animation->current_clip(), "other");
  EXPECT_FALSE(animation->play("missing"));
}

TEST_F(AnimationTest, AnAnimationThatDoesNotPlayOnEnableWaitsToBePlayed) {
  engine::AnimationWidget& still = face->add_animation(false);
  still.add_clip(clip("main", 1, false, {0}));
  still.set_enabled(true);
  frames(3, kEighth);
  EXPECT_FALSE(still.playing());
  EXPECT_THAT(journal.entries, IsEmpty());
}

}  // namespace
}  // namespace vantrel::engine_test
