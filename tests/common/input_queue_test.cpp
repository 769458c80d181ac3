// Input kept as the frames that carry it out in the order it came, for the engine that carries
// out a frame's presses first, then its typing, and whose screens see the back key after both.

#include "frontends/common/input_queue.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrel::frontends {
namespace {

// Events as letters: p a press (a pointer event, a tap or a slider value), t typing, b the back key.
// The frames come back in the same letters, each frame in the order the engine carries it out.
std::string frames_of(const std::string& events) {
  InputQueue queue;
  int n = 0;
  for (const char e : events) {
    const std::string tag = std::to_string(n++);
    if (e == 'p') queue.for_press().pointer.push_back({});
    if (e == 't') queue.for_typing().text.push_back({engine::TextInput::Kind::Insert, tag});
    if (e == 'b') queue.press_back();
  }
  std::string frames;
  while (!queue.empty()) {
    const engine::FrameInput f = queue.take();
    if (!frames.empty()) frames += '|';
    frames += std::string(f.pointer.size(), 'p') + std::string(f.text.size(), 't') + (f.back ? "b" : "");
  }
  return frames;
}

TEST(InputQueue, SplitsAFrameOnlyWhereTheEngineWouldChangeTheOrder) {
  struct Case {
    const char* events;
    const char* frames;
  };
  for (const Case& c : {
           Case{"", ""},
           Case{"ppp", "ppp"},
           Case{"ttt", "ttt"},
           Case{"pptt", "pptt"},  // typing after a click: in the click's frame
           Case{"ttpp", "tt|pp"},  // a click after typing: the next frame
           Case{"tptpt", "t|pt|pt"},
           Case{"ptb", "ptb"},  // the back key comes after both in any case
           Case{"tb", "tb"},
           Case{"bp", "b|p"},
           Case{"bt", "b|t"},
           Case{"bb", "b|b"},  // two presses of the back key, two frames
           Case{"tpbtb", "t|pb|tb"},
       }) {
    EXPECT_EQ(frames_of(c.events), c.frames) << c.events;
  }
}

TEST(InputQueue, TakesTheFramesInOrder) {
  InputQueue queue;
  queue.for_typing().text.push_back({engine::TextInput::Kind::Insert, "Kom"});
  queue.for_typing().text.push_back({engine::TextInput::Kind::Insert, "et"});
  queue.for_press().taps.push_back("AddWord");
  queue.for_typing().text.push_back({engine::TextInput::Kind::Insert, "x"});
  ASSERT_EQ(queue.size(), 2u);
  const engine::FrameInput first = queue.take();
  ASSERT_EQ(first.text.size(), 2u);
  EXPECT_EQ(first.text[0].text + first.text[1].text, "Komet");
  EXPECT_TRUE(first.taps.empty());
  const engine::FrameInput second = queue.take();
  ASSERT_EQ(second.taps.size(), 1u);
  EXPECT_EQ(second.taps[0], "AddWord");
  ASSERT_EQ(second.text.size(), 1u);
  EXPECT_EQ(second.text[0].text, "x");
  EXPECT_TRUE(queue.empty());
  // Nothing left: a frame without input.
  const engine::FrameInput none = queue.take();
  EXPECT_TRUE(none.taps.empty() && none.text.empty() && none.pointer.empty() && !none.back);
}

}  // namespace
}  // namespace vantrel::frontends
