#pragma once

// A one-line text field. What the player typed is its text; while an input method composes a
// character, the composition shows after the text without being part of it. The field shows
// itself through its object's label (text and composition), a hint shown while it is empty, and
// its object's border, brighter while it has the focus.

#include <functional>
#include <string>
#include <string_view>

#include "engine/widgets.h"
#include "platform/text_field.h"

namespace vantrel::engine {

class TextFieldWidget final : public platform::TextField {
 public:
  // Longer input is cut at a character boundary: a field holds a line, not a document.
  static constexpr std::size_t kMaxBytes = 400;

  TextFieldWidget(std::function<void()> request_focus) : request_focus_(std::move(request_focus)) {}

  const std::string& text() const override { return text_; }
  void set_text(std::string_view text) override;
  void focus() override { request_focus_(); }
  void set_on_change(std::function<void()> on_change) override { on_change_ = std::move(on_change); }

  // Typing, from the engine's input.
  void insert(std::string_view typed);
  void backspace();  // removes the last character (a whole UTF-8 sequence)
  void compose(std::string_view composition);
  const std::string& composition() const { return composition_; }
  std::function<void()> on_submit;  // the Enter key

  // The parts that show it, set by the scene.
  LabelWidget* display = nullptr;
  platform::Object* hint = nullptr;
  ShapeWidget* frame = nullptr;
  Color idle_border{}, focused_border{};
  void set_focused(bool focused);
  bool focused() const { return focused_; }

 private:
  void refresh();

  std::function<void()> request_focus_;
  std::function<void()> on_change_;
  std::string text_;
  std::string composition_;
  bool focused_ = false;
};

// The longest prefix of `text` of at most `bytes` bytes that ends on a character boundary.
std::string_view utf8_prefix(std::string_view text, std::size_t bytes);

}  // namespace vantrel::engine
