/*
 * Edits a field's text in whole UTF-8 characters and pushes each edit out to the label, hint and
 * border. Typed text and the unfinished composition are stored apart, so only changes to the typed
 * text reach the change callback.
 */
#include "engine/text_field_widget.h"

#include "platform/ui.h"

namespace vantrel::engine {
namespace {

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string_view utf8_prefix(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte left out; if it continues a character, the cut moves back. For a
  // two-byte character and a limit of 1, the result is empty.
  std::size_t end = bytes;
  while (end > 0 && continuation(text[end])) --end;
  return text.substr(0, end);
}

void TextFieldWidget::set_text(std::string_view text) {
  text_ = std::string(utf8_prefix(text, kMaxBytes));
  composition_.clear();
  refresh();
  if (on_change_) on_change_();
}

void TextFieldWidget::insert(std::string_view typed) {
  composition_.clear();
  text_ = std::string(utf8_prefix(text_ + std::string(typed), kMaxBytes));
  refresh();
  if (on_change_) on_change_();
}

void TextFieldWidget::backspace() {
  if (!composition_.empty()) return;  // the input method edits its own composition
  std::size_t end = text_.size();
  while (end > 0 && continuation(text_[end - 1])) --end;
  // The loop has passed the continuation bytes, so this drops the lead byte: three bytes holding
  // "a" and a two-byte character become one.
  if (end > 0) --end;
  text_.resize(end);
  refresh();
  if (on_change_) on_change_();
}

void TextFieldWidget::compose(std::string_view composition) {
  composition_ = std::string(utf8_prefix(composition, kMaxBytes));
  refresh();
}

void TextFieldWidget::set_focused(bool focused) {
  focused_ = focused;
  if (!focused) composition_.clear();
  refresh();
}

void TextFieldWidget::refresh() {
  if (display) display->set_text(text_ + composition_);
  if (hint) hint->set_active(text_.empty() && composition_.empty());
  if (frame) frame->border = focused_ ? focused_border : idle_border;
}

}  // namespace vantrel::engine
