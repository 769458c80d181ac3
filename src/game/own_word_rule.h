#pragma once

// The rule an own word must pass, and the check of a whole stored list. Two words are the same
// word when their comparison forms are (platform/case_folding.h: case and compatibility forms
// ignored), by the case rules of the game's language when a word is added. Both checks take
// linear time: each word's form is made once and looked up among the others' by hashing.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/case_folding.h"

namespace vantrel::game {

inline constexpr std::size_t kMaxWordLength = 40;  // characters
inline constexpr std::size_t kMaxOwnWords = 500;

// CannotShow: the device has no font for a character of it (the own-words screen asks).
enum class WordRefusal { None, Empty, TooLong, Duplicate, ControlCharacter, ListFull, CannotShow };

// The word without the spaces around it (every Unicode space; other characters are the word's).
std::string trim_word(std::string_view word);
// What makes a word (already trimmed) unfit by itself: Empty, ControlCharacter (which includes
// text that is no UTF-8) or TooLong; else None.
WordRefusal word_fault(std::string_view word);

// A stored list, checked: its words, or why it cannot be used. The check does not depend on the
// language: a word repeats an earlier one only when it is the same by both case rules, so that
// a list made in Turkish ("IRMAK" and "irmak", two words there) still reads in English, and
// the other way round ("İSTANBUL" beside "ISTANBUL").
struct CheckedOwnWords {
  std::shared_ptr<const std::vector<std::string>> words;  // never null; empty when damaged
  std::string damage;  // why the list cannot be used; empty when it can
  std::vector<std::string> usual_forms, turkic_forms;  // each word's comparison form by each rule
};

// The check of a stored text (words separated by line breaks). It is made once for each text:
// asked again about the same text, it answers from the last check, so that a game screen that
// reads the list at every deal does not check it again.
std::shared_ptr<const CheckedOwnWords> check_own_words(std::string_view stored, const platform::CaseFolding& folding);
// Forgets the last check, as a new process would not know it.
void forget_checked_own_words();

// The list as the own-words screen edits it: its words, and their comparison forms by the case
// rules of the game's language, so that a new word is compared with all of them at once.
class OwnWordSet {
 public:
  OwnWordSet() = default;  // empty, and takes no word until made with a folding
  OwnWordSet(const platform::CaseFolding& folding, platform::CaseRules rules) : folding_(&folding), rules_(rules) {}
  OwnWordSet(const CheckedOwnWords& checked, const platform::CaseFolding& folding, platform::CaseRules rules);

  // Why `word` (already trimmed) cannot join the list, or None; a word that can joins it.
  WordRefusal add(std::string word);
  void remove(std::size_t index);
  const std::vector<std::string>& words() const { return words_; }

 private:
  const platform::CaseFolding* folding_ = nullptr;
  platform::CaseRules rules_ = platform::CaseRules::Usual;
  std::vector<std::string> words_;
  std::vector<std::string> forms_;  // of each word
  // How many words have each form: a list made by the other rules may hold two with one form.
  std::unordered_map<std::string, int> form_counts_;
};

}  // namespace vantrel::game
