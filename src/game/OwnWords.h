#pragma once

// The own-words screen: a text field and an add control, the list of own words in pages with a
// remove control per word, and the switch between the built-in words of the language and the
// own words. A refused word leaves the list as it was, empties the field and says why in the
// current language.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/own_word_list.h"
#include "platform/component.h"
#include "platform/text_field.h"

namespace vantrel::game {

class OwnWords final : public platform::Component {
 public:
  static constexpr std::size_t kPageSize = 6;

  platform::TextField* word_entry = nullptr;
  platform::Label* text_translate_words = nullptr;  // the title
  platform::Label* text_use_own_words = nullptr;  // the switch's caption
  platform::Label* word_entry_hint = nullptr;
  platform::Label* words_message = nullptr;  // why a word was refused
  platform::Label* words_notice = nullptr;  // what an empty list means
  platform::Label* words_page = nullptr;  // "2 / 5"
  platform::Object* use_on = nullptr;  // the switch's two looks
  platform::Object* use_off = nullptr;
  platform::Object* pager = nullptr;
  std::array<platform::Object*, kPageSize> rows{};
  std::array<platform::Label*, kPageSize> row_words{};
  // Names row i's controls after the entry it shows (1-based), so that RemoveWord_N removes the
  // N-th word of the list wherever its page is.
  std::function<void(std::size_t row, std::size_t number)> number_row;

  void start() override;
  void update(float dt) override;
  double frame_step_due_in() const override { return kOnInputOnly; }
  void AddWord();
  void RemoveWord(std::size_t row);  // the row of the shown page
  void UseOwnWords();
  void WordsPrevious();
  void WordsNext();

  const std::vector<std::string>& list() const { return words_.words(); }
  std::size_t page() const { return page_; }

 private:
  // The list as stored now; refresh reads it only when another copy of the game changed the
  // settings since it was read, and says whether it did.
  void reload();
  bool refresh();
  void show_page(std::size_t page);
  void show_notice();
  // The language row whose texts the screen shows: the scene's own (English) when none matched.
  std::size_t texts_row() const;
  std::size_t pages() const { return list().empty() ? 1 : (list().size() + kPageSize - 1) / kPageSize; }

  OwnWordSet words_;  // made by start()
  std::size_t page_ = 0;
  bool in_use_ = false;
  int row_ = -1;  // the language row of the screen's texts, -1 for the scene's own
  std::uint64_t outside_changes_ = 0;  // the store's count when the list was read
};

}  // namespace vantrel::game
