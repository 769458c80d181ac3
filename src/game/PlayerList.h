#pragma once

// The players' names screen: a text field and an add control, the list of names in pages with
// controls per name to move it up, down or out, and the switch that deals one card per name. The
// list's order is the order of the cards. A refused name leaves the list as it was, empties the
// field and says why in the current language.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/player_names.h"
#include "platform/component.h"
#include "platform/text_field.h"

namespace vantrel::game {

class PlayerList final : public platform::Component {
 public:
  static constexpr std::size_t kPageSize = 6;

  platform::TextField* name_entry = nullptr;
  platform::Label* text_translate_players = nullptr;  // the title
  platform::Label* text_use_names = nullptr;  // the switch's caption
  platform::Label* name_entry_hint = nullptr;
  platform::Label* names_message = nullptr;  // why a name was refused
  platform::Label* names_notice = nullptr;  // what the list and the switch mean for the deal
  platform::Label* names_page = nullptr;  // "2 / 4"
  platform::Object* use_on = nullptr;  // the switch's two looks
  platform::Object* use_off = nullptr;
  platform::Object* pager = nullptr;
  std::array<platform::Object*, kPageSize> rows{};
  std::array<platform::Label*, kPageSize> row_names{};
  // The move controls of each row: the first name has no way up, the last none down.
  std::array<platform::Object*, kPageSize> row_up{};
  std::array<platform::Object*, kPageSize> row_down{};
  // Names row i's controls after the entry it shows (1-based), so that RemoveName_N, NameUp_N
  // and NameDown_N act on the N-th name of the list wherever its page is.
  std::function<void(std::size_t row, std::size_t number)> number_row;

  void start() override;
  void AddName();
  // Each acts on a row of the shown page.
  void RemoveName(std::size_t row);
  void NameUp(std::size_t row);
  void NameDown(std::size_t row);
  void UseNames();
  void NamesPrevious();
  void NamesNext();

  const std::vector<std::string>& list() const { return list_; }
  std::size_t page() const { return page_; }

 private:
  void store();
  void move(std::size_t row, int by);
  void show_page(std::size_t page);
  void show_notice();
  std::size_t pages() const { return list_.empty() ? 1 : (list_.size() + kPageSize - 1) / kPageSize; }

  std::vector<std::string> list_;
  std::size_t page_ = 0;
  bool in_use_ = false;
  std::size_t row_ = 0;  // the language row of the screen's texts
};

}  // namespace vantrel::game
