// Text fields: focus by press, typing, composition, whole-character backspace, the length cut,
// and the focus ending with the field's scene.

#include <gtest/gtest.h>

#include "engine/text_field_widget.h"
#include "engine_fixture.h"

namespace vantrel::engine_test {
namespace {

using engine::TextInput;
using Kind = TextInput::Kind;

class TextFieldTest : public EngineTest {
 protected:
  void SetUp() override {
    engine.register_scene("Form", [this](engine::Engine& e) {
      engine::GameObject& o = e.create("field", engine::Rect{0, 0, 500, 100});
      o.add_label("");
      engine::TextFieldWidget& f = o.add_text_field();
      f.display = o.label_widget();
      f.on_submit = [this] { ++submits; };
      o.add_button([&f] { f.focus(); });
      field = &o;
      e.create("other", engine::Rect{0, 500, 100, 100}).add_button([] {});
    });
    engine.register_scene("Empty", [](engine::Engine&) {});
    engine.launch("Form");
  }
  void type(std::vector<TextInput> typing) {
    engine::FrameInput input;
    input.text = std::move(typing);
    engine.frame(kFrame, input);
  }
  void press_at(float x, float y) {
    engine::FrameInput input;
    input.pointer = {{engine::PointerEvent::Kind::Down, x, y}, {engine::PointerEvent::Kind::Up, x, y}};
    engine.frame(kFrame, input);
  }
  std::string shown() { return field->label_widget()->text(); }
  std::string text() { return field->text_field()->text(); }

  engine::GameObject* field = nullptr;
  int submits = 0;
};

TEST_F(TextFieldTest, TypingGoesNowhereUntilAPressGivesTheFieldTheFocus) {
  type({{Kind::Insert, "lost"}});
  EXPECT_EQ(text(), "");
  EXPECT_EQ(engine.focused_field(), nullptr);
  frames(30);  // a new screen takes presses once it has settled
  press_at(250, 50);
  EXPECT_EQ(engine.focused_field(), field);
  press_at(50, 550);  // a press elsewhere keeps it: the add control must not take the focus
  type({{Kind::Insert, "kept"}});
  EXPECT_EQ(text(), "kept");
}

TEST_F(TextFieldTest, CompositionShowsAfterTheTextWithoutJoiningIt) {
  field->text_field()->focus();
  type({{Kind::Insert, "ab"}, {Kind::Compose, "\xE4\xB8\xAD"}});  // an input method composing
  EXPECT_EQ(text(), "ab");
  EXPECT_EQ(shown(), "ab\xE4\xB8\xAD");
  type({{Kind::Backspace, ""}});  // the input method's own key while composing
  EXPECT_EQ(text(), "ab");
  type({{Kind::Insert, "\xE4\xB8\xAD\xE6\x96\x87"}});  // the result ends the composition
  EXPECT_EQ(text(), "ab\xE4\xB8\xAD\xE6\x96\x87");
  EXPECT_EQ(shown(), text());
}

TEST_F(TextFieldTest, BackspaceRemovesAWholeCharacter) {
  field->text_field()->focus();
  type({{Kind::Insert, "a\xC3\xA9\xF0\x9F\x98\x80"}});
  type({{Kind::Backspace, ""}});
  EXPECT_EQ(text(), "a\xC3\xA9");
  type({{Kind::Backspace, ""}});
  EXPECT_EQ(text(), "a");
  type({{Kind::Backspace, ""}, {Kind::Backspace, ""}});
  EXPECT_EQ(text(), "");
}

TEST_F(TextFieldTest, ReplaceSubmitAndTheLengthCut) {
  field->text_field()->focus();
  type({{Kind::Replace, "whole"}, {Kind::Submit, ""}});
  EXPECT_EQ(text(), "whole");
  EXPECT_EQ(submits, 1);
  std::string long_text;
  while (long_text.size() < engine::TextFieldWidget::kMaxBytes + 10) long_text += "\xC3\xA9";  // 2 bytes each
  type({{Kind::Replace, "x" + long_text}});
  EXPECT_LE(text().size(), engine::TextFieldWidget::kMaxBytes);
  EXPECT_EQ(text().size() % 2, 1u);  // cut between characters, never inside one
}

TEST_F(TextFieldTest, TheFocusEndsWithTheScene) {
  field->text_field()->focus();
  EXPECT_TRUE(field->text_field()->focused());
  engine.load("Empty");
  engine.frame(kFrame, {});
  EXPECT_EQ(engine.focused_field(), nullptr);
  type({{Kind::Insert, "x"}});  // nothing to type into
}

}  // namespace
}  // namespace vantrel::engine_test
