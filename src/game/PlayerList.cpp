#include "game/PlayerList.h"

#include <algorithm>
#include <string_view>

#include "game/seat_names.h"
#include "i18n/text_catalogue.h"
#include "platform/setting_keys.h"

namespace vantrel::game {
namespace {

using i18n::TextId;

std::string_view refusal_text(std::size_t row, WordRefusal refusal) {
  switch (refusal) {
    case WordRefusal::Empty: return i18n::text(TextId::NameRefusedEmpty, row);
    case WordRefusal::TooLong: return i18n::text(TextId::NameRefusedTooLong, row);
    case WordRefusal::Duplicate: return i18n::text(TextId::NameRefusedDuplicate, row);
    case WordRefusal::ControlCharacter: return i18n::text(TextId::NameRefusedControlCharacter, row);
    case WordRefusal::ListFull: return i18n::text(TextId::NameRefusedListFull, row);
    case WordRefusal::CannotShow: return i18n::text(TextId::NameRefusedCannotShow, row);
    case WordRefusal::None: break;
  }
  return {};
}

}  // namespace

void PlayerList::start() {
  platform::Services& s = services();
  row_ = text_row(s.device);
  text_translate_players->set_text(i18n::text(TextId::PlayersTitle, row_));
  text_use_names->set_text(i18n::text(TextId::UseNames, row_));
  name_entry_hint->set_text(i18n::text(TextId::NewNameHint, row_));
  list_ = load_player_names(s.settings, s.log);
  in_use_ = names_switched_on(s.settings);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  names_message->set_text("");
  // The reason of a refusal stays until the next name is being typed.
  name_entry->set_on_change([this] {
    if (!name_entry->text().empty()) names_message->set_text("");
  });
  show_page(0);
  name_entry->focus();
}

void PlayerList::AddName() {
  const std::string name = trim_word(name_entry->text());
  WordRefusal refusal = check_new_name(list_, name);
  // A name the device would draw as empty boxes labels no card a player could read.
  if (refusal == WordRefusal::None && !services().coverage.can_show(name)) refusal = WordRefusal::CannotShow;
  name_entry->set_text("");
  if (refusal != WordRefusal::None) {
    // The field is emptied for the next name: the message says what was wrong with this one.
    names_message->set_text(refusal_text(row_, refusal));
    return;
  }
  list_.push_back(name);
  store();
  show_page(pages() - 1);
}

void PlayerList::RemoveName(std::size_t row) {
  const std::size_t index = page_ * kPageSize + row;
  if (index >= list_.size()) return;
  list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(index));
  store();
  show_page(std::min(page_, pages() - 1));
}

void PlayerList::NameUp(std::size_t row) { move(row, -1); }

void PlayerList::NameDown(std::size_t row) { move(row, 1); }

// The page follows the name moved, so that a few presses carry it across a page's edge.
void PlayerList::move(std::size_t row, int by) {
  const std::size_t from = page_ * kPageSize + row;
  if (from >= list_.size()) return;
  if ((by < 0 && from == 0) || (by > 0 && from + 1 >= list_.size())) return;
  const std::size_t to = by < 0 ? from - 1 : from + 1;
  list_ = move_name(std::move(list_), from, to);
  store();
  show_page(to / kPageSize);
}

void PlayerList::UseNames() {
  in_use_ = !in_use_;
  services().settings.set_int(kUseNamesKey, in_use_ ? 1 : 0);
  use_on->set_active(in_use_);
  use_off->set_active(!in_use_);
  show_notice();
}

void PlayerList::NamesPrevious() {
  if (page_ > 0) show_page(page_ - 1);
}

void PlayerList::NamesNext() {
  if (page_ + 1 < pages()) show_page(page_ + 1);
}

// A store that cannot write keeps the list for this session; the players are told it is not kept.
void PlayerList::store() {
  const bool saved = store_player_names(services().settings, list_);
  names_message->set_text(saved ? std::string_view() : i18n::text(TextId::NamesNotSaved, row_));
}

void PlayerList::show_page(std::size_t page) {
  page_ = page;
  for (std::size_t i = 0; i < kPageSize; ++i) {
    const std::size_t index = page_ * kPageSize + i;
    const bool used = index < list_.size();
    rows[i]->set_active(used);
    if (!used) continue;
    row_names[i]->set_text(list_[index]);
    if (row_up[i]) row_up[i]->set_active(index > 0);
    if (row_down[i]) row_down[i]->set_active(index + 1 < list_.size());
    if (number_row) number_row(i, index + 1);
  }
  names_page->set_text(std::to_string(page_ + 1) + " / " + std::to_string(pages()));
  pager->set_active(pages() > 1);
  show_notice();
}

void PlayerList::show_notice() {
  std::string_view notice;
  if (in_use_) {
    notice = i18n::text(list_.size() < kFewestNamedPlayers ? TextId::NamesTooFew : TextId::NamesInPlay, row_);
  } else if (list_.empty()) {
    notice = i18n::text(TextId::NamesNoneYet, row_);
  }
  names_notice->set_text(notice);
}

}  // namespace vantrel::game
