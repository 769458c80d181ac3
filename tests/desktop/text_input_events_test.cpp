// Typing in the window as the engine receives it: committed text, the input method's
// composition, Backspace (repeating while held) and Enter, only while SDL's text input is on.

#include <gtest/gtest.h>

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
  EventEffect add(const SDL_Event& e) { return gather.add(e, Viewport::fit(540, 960), 1, input); }
  InputGatherer gather;
  engine::FrameInput input;
};

TEST_F(TextInputEvents, TextCompositionAndEditingKeysInTheOrderTyped) {
  SDL_StartTextInput();
  EXPECT_EQ(add(text_event(SDL_TEXTEDITING, "\xE3\x81\x8B")), EventEffect::Input);  // composing
  add(text_event(SDL_TEXTINPUT, "\xE4\xB8\xAD"));  // the input method's result
  add(key(SDL_SCANCODE_BACKSPACE));
  add(key(SDL_SCANCODE_BACKSPACE, true));  // held: it repeats
  add(key(SDL_SCANCODE_RETURN));
  add(key(SDL_SCANCODE_KP_ENTER, true));  // a repeated Enter adds nothing twice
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
  EXPECT_TRUE(input.text.empty());
  add(key(SDL_SCANCODE_ESCAPE));  // the back key either way
  EXPECT_TRUE(input.back);
}

}  // namespace
}  // namespace vantrel::desktop
