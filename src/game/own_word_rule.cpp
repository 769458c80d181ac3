#include "game/own_word_rule.h"

#include <algorithm>
#include <optional>

#include "platform/utf8.h"

namespace vantrel::game {
namespace {

using platform::CaseRules;

std::optional<std::u32string> decode(std::string_view s) {
  std::u32string out;
  for (std::size_t at = 0; at < s.size();) {
    const auto cp = platform::decode_code_point(s, at);
    if (!cp) return std::nullopt;
    out += *cp;
  }
  return out;
}

bool is_space(char32_t c) {
  return c == 0x20 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F ||
         c == 0x3000;
}

// Control characters, and the two separators that break a line as they do.
bool is_control(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

// Why a stored list cannot be used, or an empty text; fills the forms of a list that can.
std::string damage_of(const std::vector<std::string>& list, const platform::CaseFolding& folding,
                      CheckedOwnWords& checked) {
  if (list.size() > kMaxOwnWords)
    return std::to_string(list.size()) + " words, more than " + std::to_string(kMaxOwnWords);
  std::unordered_map<std::string, int> seen;  // the type the screen's list uses: one in the program
  seen.reserve(list.size());
  checked.usual_forms.reserve(list.size());
  checked.turkic_forms.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const std::string& word = list[i];
    const std::string which = "word " + std::to_string(i + 1);
    if (trim_word(word) != word) return which + " has spaces around it";
    switch (word_fault(word)) {
      case WordRefusal::Empty: return which + " is empty";
      case WordRefusal::TooLong: return which + " is too long";
      case WordRefusal::ControlCharacter: return which + " holds a control character or is not UTF-8";
      default: break;
    }
    std::string usual = folding.comparison_form(word, CaseRules::Usual);
    std::string turkic = folding.comparison_form(word, CaseRules::Turkic);
    // A form holds no line break (a word holds no control character): the pair is one text.
    if (!seen.emplace(usual + '\n' + turkic, 1).second) return which + " repeats an earlier one";
    checked.usual_forms.push_back(std::move(usual));
    checked.turkic_forms.push_back(std::move(turkic));
  }
  return {};
}

CheckedOwnWords check_text(std::string_view stored, const platform::CaseFolding& folding) {
  std::vector<std::string> list;
  if (!stored.empty()) {
    for (std::size_t at = 0;;) {
      const std::size_t end = stored.find('\n', at);
      list.emplace_back(stored.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      if (end == std::string_view::npos) break;
      at = end + 1;
    }
  }
  CheckedOwnWords checked;
  checked.damage = damage_of(list, folding, checked);
  if (!checked.damage.empty()) {
    list.clear();
    checked.usual_forms.clear();
    checked.turkic_forms.clear();
  }
  checked.words = std::make_shared<const std::vector<std::string>>(std::move(list));
  return checked;
}

// The last check, for the next question about the same text. One for each thread, so that two
// engines of one process (tests, tools) never share one, with no lock.
struct LastCheck {
  std::string text;
  const platform::CaseFolding* folding = nullptr;
  std::shared_ptr<const CheckedOwnWords> checked;
};

LastCheck& last_check() {
  thread_local LastCheck last;
  return last;
}

}  // namespace

std::string trim_word(std::string_view word) {
  const auto text = decode(word);
  if (!text) return std::string(word);  // not UTF-8: left to the check, which refuses it
  std::size_t first = 0, last = text->size();
  while (first < last && is_space((*text)[first])) ++first;
  while (last > first && is_space((*text)[last - 1])) --last;
  std::string out;
  for (std::size_t i = first; i < last; ++i) platform::append_utf8(out, (*text)[i]);
  return out;
}

WordRefusal word_fault(std::string_view word) {
  if (word.empty()) return WordRefusal::Empty;
  const auto text = decode(word);
  if (!text || std::any_of(text->begin(), text->end(), is_control)) return WordRefusal::ControlCharacter;
  if (text->size() > kMaxWordLength) return WordRefusal::TooLong;
  return WordRefusal::None;
}

std::shared_ptr<const CheckedOwnWords> check_own_words(std::string_view stored, const platform::CaseFolding& folding) {
  LastCheck& last = last_check();
  if (last.checked && last.folding == &folding && last.text == stored) return last.checked;
  auto checked = std::make_shared<const CheckedOwnWords>(check_text(stored, folding));
  last.text = stored;
  last.folding = &folding;
  last.checked = checked;
  return checked;
}

void forget_checked_own_words() {
  LastCheck& last = last_check();
  last.text.clear();
  last.folding = nullptr;
  last.checked.reset();
}

OwnWordSet::OwnWordSet(const CheckedOwnWords& checked, const platform::CaseFolding& folding, CaseRules rules)
    : folding_(&folding),
      rules_(rules),
      words_(*checked.words),
      forms_(rules == CaseRules::Turkic ? checked.turkic_forms : checked.usual_forms) {
  form_counts_.reserve(forms_.size());
  for (const std::string& form : forms_) ++form_counts_[form];
}

WordRefusal OwnWordSet::add(std::string word) {
  if (const WordRefusal fault = word_fault(word); fault != WordRefusal::None) return fault;
  if (!folding_) return WordRefusal::ListFull;  // a set made empty takes nothing
  std::string form = folding_->comparison_form(word, rules_);
  // A word already there is the more useful reason, even in a full list.
  if (form_counts_.count(form)) return WordRefusal::Duplicate;
  if (words_.size() >= kMaxOwnWords) return WordRefusal::ListFull;
  ++form_counts_[form];
  words_.push_back(std::move(word));
  forms_.push_back(std::move(form));
  return WordRefusal::None;
}

void OwnWordSet::remove(std::size_t index) {
  if (index >= words_.size()) return;
  const auto count = form_counts_.find(forms_[index]);
  if (count != form_counts_.end() && --count->second == 0) form_counts_.erase(count);
  words_.erase(words_.begin() + static_cast<std::ptrdiff_t>(index));
  forms_.erase(forms_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace vantrel::game
