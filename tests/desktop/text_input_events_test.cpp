// Typing in the window as the engine receives it: committed text, the input method's
// composition, Backspace (repeating while held) and Enter, only while SDL's text input is on.

#include <gtest/gtest.h>

#include <vector>

#include "frontends/desktop/input_events.h"
#include "frontends/desktop/viewport.h"
#include "sdl_events.h"

namespace vantrel::desktop {
namespace {

using Kind = engine::TextInput::Kind;
using namespace test_events;

class TextInputEvents : public ::testing::Test {
 protected:
  void TearDown() override { SDL_StopTextInput(); }
  EventEffect add(const SDL_Event& e) { return gather.add(e, Viewport::fit(540, 960), 1, queue); }
  // The frames the events make, in order.
  std::vector<engine::FrameInput> frames() {
    std::vector<engine::FrameInput> all;
    while (!queue.empty()) all.push_back(queue.take());
    return all;
  }
  InputGatherer gather;
  frontends::InputQueue queue;
};

TEST_F(TextInputEvents, TextCompositionAndEditingKeysInTheOrderTyped) {
  SDL_StartTextInput();
  EXPECT_EQ(add(text_event(SDL_TEXTEDITING, "\xE3\x81\x8B")), EventEffect::Input);  // composing
  add(text_event(SDL_TEXTINPUT, "\xE4\xB8\xAD"));  // the input method's result
  add(key(SDL_SCANCODE_BACKSPACE));
  add(key(SDL_SCANCODE_BACKSPACE, true));  // held: it repeats
  add(key(SDL_SCANCODE_RETURN));
  add(key(SDL_SCANCODE_KP_ENTER, true));  // a repeated Enter adds nothing twice
  ASSERT_EQ(queue.size(), 1u);
  const engine::FrameInput input = queue.take();
  ASSERT_EQ(input.text.size(), 5u);
  EXPECT_EQ(input.text[0].kind, Kind::Compose);
  EXPECT_EQ(input.text[0].text, "\xE3\x81\x8B");
  EXPECT_EQ(input.text[1].kind, Kind::Insert);
  EXPECT_EQ(input.text[1].text, "\xE4\xB8\xAD");
  EXPECT_EQ(input.text[2].kind, Kind::Backspace);
  EXPECT_EQ(input.text[3].kind, Kind::Backspace);
  EXPECT_EQ(input.text[4].kind, Kind::Submit);
  EXPECT_FALSE(input.back);
}

TEST_F(TextInputEvents, WithoutAFieldTheKeysAreKeys) {
  SDL_StopTextInput();
  EXPECT_EQ(add(key(SDL_SCANCODE_BACKSPACE)), EventEffect::None);
  EXPECT_EQ(add(key(SDL_SCANCODE_RETURN)), EventEffect::None);
  EXPECT_TRUE(queue.empty());
  add(key(SDL_SCANCODE_ESCAPE));  // the back key either way
  const std::vector<engine::FrameInput> input = frames();
  ASSERT_EQ(input.size(), 1u);
  EXPECT_TRUE(input[0].back);
  EXPECT_TRUE(input[0].text.empty());
}

// The engine carries out a frame's presses before its typing: a click that comes after typing is
// in the next frame, which finds the text typed; a click before typing stays in the same frame.
TEST_F(TextInputEvents, AClickAfterTypingIsCarriedOutAfterIt) {
  SDL_StartTextInput();
  add(mouse_button(SDL_MOUSEBUTTONDOWN, 100, 100));
  add(mouse_button(SDL_MOUSEBUTTONUP, 100, 100));
  add(text_event(SDL_TEXTINPUT, "Kom"));
  add(text_event(SDL_TEXTEDITING, "e"));
  add(text_event(SDL_TEXTINPUT, "et"));
  add(mouse_button(SDL_MOUSEBUTTONDOWN, 480, 300));
  add(text_event(SDL_TEXTINPUT, "!"));  // typed while the button is held
  add(mouse_button(SDL_MOUSEBUTTONUP, 480, 300));
  add(key(SDL_SCANCODE_ESCAPE));
  const std::vector<engine::FrameInput> input = frames();
  ASSERT_EQ(input.size(), 3u);
  EXPECT_EQ(input[0].pointer.size(), 2u);
  ASSERT_EQ(input[0].text.size(), 3u);
  EXPECT_EQ(input[0].text[2].text, "et");
  ASSERT_EQ(input[1].pointer.size(), 1u);
  EXPECT_EQ(input[1].pointer[0].kind, engine::PointerEvent::Kind::Down);
  ASSERT_EQ(input[1].text.size(), 1u);
  EXPECT_EQ(input[1].text[0].text, "!");
  ASSERT_EQ(input[2].pointer.size(), 1u);
  EXPECT_EQ(input[2].pointer[0].kind, engine::PointerEvent::Kind::Up);
  // The back key is seen after the frame's presses and typing: it joins the release's frame.
  EXPECT_TRUE(input[2].back);
  EXPECT_FALSE(input[0].back || input[1].back);
}

}  // namespace
}  // namespace vantrel::desktop
