#include "game/OwnWords.h"

#include <algorithm>
#include <string_view>

#include "i18n/language_rows.h"
#include "i18n/text_catalogue.h"

namespace vantrel::game {
namespace {

using i18n::TextId;

// The texts of the scene's own language, used when the language has no row.
constexpr std::size_t kSceneRow = 0;

std::string_view refusal_text(std::size_t row, WordRefusal refusal) {
  switch (refusal) {
    case WordRefusal::Empty: return i18n::text(TextId::WordRefusedEmpty, row);
    case WordRefusal::TooLong: return i18n::text(TextId::WordRefusedTooLong, row);
    case WordRefusal::Duplicate: return i18n::text(TextId::WordRefusedDuplicate, row);
    case WordRefusal::ControlCharacter: return i18n::text(TextId::WordRefusedControlCharacter, row);
    case WordRefusal::ListFull: return i18n::text(TextId::WordRefusedListFull, row);
    case WordRefusal::CannotShow: return i18n::text(TextId::WordRefusedCannotShow, row);
    case WordRefusal::None: break;
  }
  return {};
}

}  // namespace

std::size_t OwnWords::texts_row() const { return row_ < 0 ? kSceneRow : static_cast<std::size_t>(row_); }

void OwnWords::start() {
  platform::Services& s = services();
  std::size_t matched = 0;
  int row = -1;
  i18n::apply_language_rows(s.device, [&](std::size_t r) {
    row = static_cast<int>(r);
    ++matched;
  });
  row_ = matched ? row : -1;
  if (row_ >= 0) {
    const std::size_t texts = texts_row();
    text_translate_words->set_text(i18n::text(TextId::OwnWordsTitle, texts));
    text_use_own_words->set_text(i18n::text(TextId::UseOwnWords, texts));
    word_entry_hint->set_text(i18n::text(TextId::NewWordHint, texts));
  }
  reload();
  in_use_ = own_words_in_use(s.settings);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  words_message->set_text("");
  // The reason of a refusal stays until the next word is being typed.
  word_entry->set_on_change([this] {
    if (!word_entry->text().empty()) words_message->set_text("");
  });
  show_page(0);
  word_entry->focus();
}

void OwnWords::AddWord() {
  platform::Services& s = services();
  const std::size_t texts = texts_row();
  const std::string word = trim_word(word_entry->text());
  // Checked against the list as stored now: another copy of the game may have changed it.
  const bool changed = refresh();
  // A word the device would draw as empty boxes is no word a player could read on the card.
  WordRefusal refusal = word_fault(word);
  if (refusal == WordRefusal::None && !s.coverage.can_show(word)) refusal = WordRefusal::CannotShow;
  if (refusal == WordRefusal::None) refusal = words_.add(word);
  if (refusal != WordRefusal::None) {
    // The field is emptied for the next word: the message says what was wrong with this one.
    words_message->set_text(refusal_text(texts, refusal));
    word_entry->set_text("");
    if (changed) show_page(std::min(page_, pages() - 1));
    return;
  }
  // A store that cannot write keeps the list for this session; the player is told it is not kept.
  const bool saved = add_own_word(s.settings, word, s.folding, platform::case_rules(s.device.language()));
  reload();
  word_entry->set_text("");
  words_message->set_text(saved ? std::string_view() : i18n::text(TextId::OwnWordsNotSaved, texts));
  show_page(pages() - 1);
}

// The row is one of the page as it is shown, so the word removed is the one the player saw there.
void OwnWords::RemoveWord(std::size_t row) {
  const std::size_t index = page_ * kPageSize + row;
  if (index >= list().size()) return;
  const bool saved = remove_own_word(services().settings, list()[index]);
  reload();
  words_message->set_text(saved ? std::string_view() : i18n::text(TextId::OwnWordsNotSaved, texts_row()));
  show_page(std::min(page_, pages() - 1));
}

// What another copy of the game stored shows here as soon as this store has seen it.
void OwnWords::update(float) {
  if (!refresh()) return;
  in_use_ = own_words_in_use(services().settings);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  show_page(std::min(page_, pages() - 1));
}

bool OwnWords::refresh() {
  if (services().settings.outside_changes() == outside_changes_) return false;
  reload();
  return true;
}

void OwnWords::reload() {
  platform::Services& s = services();
  outside_changes_ = s.settings.outside_changes();
  // Words are compared by the case rules of the language the game speaks.
  words_ =
      OwnWordSet(*read_own_words(s.settings, s.log, s.folding), s.folding, platform::case_rules(s.device.language()));
}

void OwnWords::UseOwnWords() {
  in_use_ = !in_use_;
  services().settings.set_int(platform::kUseOwnWordsKey, in_use_ ? 1 : 0);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  show_notice();
}

void OwnWords::WordsPrevious() {
  // The test also keeps the unsigned page number from wrapping below 0.
  if (page_ > 0) show_page(page_ - 1);
}

void OwnWords::WordsNext() {
  // Written as a sum, so there is nothing to subtract from the page count; on the last page the
  // press does nothing.
  if (page_ + 1 < pages()) show_page(page_ + 1);
}

void OwnWords::show_page(std::size_t page) {
  page_ = page;
  for (std::size_t i = 0; i < kPageSize; ++i) {
    const std::size_t index = page_ * kPageSize + i;
    const bool used = index < list().size();
    rows[i]->set_active(used);
    if (!used) continue;
    row_words[i]->set_text(list()[index]);
    if (number_row) number_row(i, index + 1);
  }
  words_page->set_text(std::to_string(page_ + 1) + " / " + std::to_string(pages()));
  pager->set_active(pages() > 1);
  show_notice();
}

void OwnWords::show_notice() {
  const std::size_t texts = texts_row();
  const TextId notice = in_use_ ? TextId::OwnWordsNoneToDeal : TextId::OwnWordsNoneYet;
  words_notice->set_text(list().empty() ? i18n::text(notice, texts) : std::string_view());
}

}  // namespace vantrel::game
