// The how-to-play slideshow on its real scene: the timeline at and across its thresholds.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/Information.h"

namespace vantrel::testing {
namespace {

// What the screen shows: the slides whose three objects are all shown, and the extra objects.
struct Screen {
  std::vector<int> slides;
  bool extras = false;
  bool operator==(const Screen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Screen& s) {
  out << "slides {";
  for (int n : s.slides) out << ' ' << n;
  return out << " } extras " << (s.extras ? "shown" : "hidden");
}

Screen screen(App& app) {
  Screen s;
  for (int n = 1; n <= 5; ++n) {
    const std::string i = std::to_string(n);
    const bool phone = app.shown("phone" + i), text = app.shown("text" + i), view = app.shown("view" + i);
    EXPECT_TRUE(phone == text && text == view) << "slide " << n << " is shown in part";
    if (phone) s.slides.push_back(n);
  }
  const bool mask = app.shown("mask"), hat = app.shown("hat"), glasses = app.shown("glasses");
  EXPECT_TRUE(mask == hat && hat == glasses) << "the extra objects differ";
  s.extras = mask;
  return s;
}

shell::Information& show(App& app) {
  engine::GameObject* holder = app.find("Information");
  EXPECT_NE(holder, nullptr);
  return *holder->find_component<shell::Information>();
}

const Screen kSlide1{{1}, false};

TEST(Slideshow, StartShowsOnlyTheFirstSlide) {
  App app;
  app.launch("Information");
  EXPECT_EQ(screen(app), kSlide1);
}

struct Step {
  float dt;  // the frame time
  Screen after;  // the screen after that frame
};

// Whole frames that land exactly on each threshold, so the timer holds exact values.
TEST(Slideshow, EachThresholdCountsFromItsExactValue) {
  App app;
  app.launch("Information");
  const Step steps[] = {
      {2.5f, {{1}, false}},  // 2.5
      {0.5f, {{2}, false}},  // 3: the extras stay as the start step left them
      {3.0f, {{3}, true}},  // 6
      {3.0f, {{4}, true}},  // 9
      {3.0f, {{5}, true}},  // 12
      {3.5f, {{5}, true}},  // 15.5
      {0.5f, {{}, true}},  // 16: no slide, the timer starts again
      {0.25f, kSlide1},  // 0.25
  };
  float t = 0;
  for (const Step& step : steps) {
    app.frame(step.dt);
    t += step.dt;
    EXPECT_EQ(screen(app), step.after) << "at " << t;
  }
  EXPECT_EQ(show(app).targetTime, 0.25f);
}

TEST(Slideshow, TheTimerRestartsAtExactlyZero) {
  App app;
  app.launch("Information");
  app.frame(15.0f);
  app.frame(1.0f);
  EXPECT_EQ(show(app).targetTime, 0.0f);
  app.frame(2.9f);
  EXPECT_EQ(screen(app), kSlide1);
  app.frame(0.1f);
  EXPECT_EQ(screen(app), (Screen{{2}, false}));
}

TEST(Slideshow, ALongFrameFromBelowSixToThirteenEndsOnTheLastSlideWithTheExtras) {
  App app;
  app.launch("Information");
  app.frame(5.0f);
  EXPECT_EQ(screen(app), (Screen{{2}, false}));
  app.frame(8.0f);
  EXPECT_EQ(screen(app), (Screen{{5}, true}));
}

TEST(Slideshow, AFrameFarPastSixteenShowsNothingAndDropsTheExcess) {
  App app;
  app.launch("Information");
  app.frame(1.0f);
  app.frame(40.0f);
  EXPECT_EQ(screen(app), (Screen{{}, true}));
  EXPECT_EQ(show(app).targetTime, 0.0f);
  app.frame(1.0f);
  EXPECT_EQ(screen(app), kSlide1);
}

// A scene description that starts the timer at 10.
TEST(Slideshow, AStartValueOfTenShowsTheFourthSlideAtTheFirstFrame) {
  App app;
  app.add_scene("Information10", [](engine::Engine& e) {
    scenes::build_information(e);
    e.find_by_name("Information")->find_component<shell::Information>()->targetTime = 10;
  });
  app.launch("Information10");
  EXPECT_EQ(screen(app), kSlide1) << "the start step leaves slide 1 as the scene shows it";
  app.frame(0.01f);
  EXPECT_EQ(screen(app), (Screen{{4}, true}));
}

TEST(Slideshow, AFirstFrameBetweenThreeAndSixLeavesTheExtrasHidden) {
  App app;
  app.launch("Information");
  app.frame(4.0f);
  EXPECT_EQ(screen(app), (Screen{{2}, false}));
}

TEST(Slideshow, EnteringTheSceneAgainStartsFromTheFirstSlide) {
  App app;
  app.launch("Information");
  app.frame(10.0f);
  ASSERT_EQ(screen(app), (Screen{{4}, true}));
  ASSERT_TRUE(app.tap("NextScene_credits"));
  app.back();
  ASSERT_EQ(app.scene(), "Information");
  EXPECT_EQ(screen(app), kSlide1);
  EXPECT_EQ(show(app).targetTime, 0.0f);
  app.frame(1.0f);
  EXPECT_EQ(screen(app), kSlide1);
}

// Many small frames: the cycle is 16 s plus the frame that reaches 16.
TEST(Slideshow, SmallFramesRunTheWholeCycleInOrder) {
  App app;
  app.launch("Information");
  std::vector<Screen> seen{screen(app)};
  for (int i = 0; i < 17 * 10; ++i) {
    app.frame(0.1f);
    if (!(screen(app) == seen.back())) seen.push_back(screen(app));
  }
  const std::vector<Screen> expected{kSlide1, {{2}, false}, {{3}, true}, {{4}, true}, {{5}, true}, {{}, true}, kSlide1};
  EXPECT_EQ(seen, expected);
}

}  // namespace
}  // namespace vantrel::testing
