#include "game/own_word_list.h"

#include <algorithm>

namespace vantrel::game {
namespace {

std::vector<std::string> split_own_words(std::string_view text) {
  std::vector<std::string> list;
  if (text.empty()) return list;
  for (std::size_t at = 0;;) {
    const std::size_t end = text.find('\n', at);
    list.emplace_back(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return list;
}

std::string join_own_words(const std::vector<std::string>& list) {
  std::string text;
  for (const std::string& word : list) text += (text.empty() ? "" : "\n") + word;
  return text;
}

}  // namespace

std::shared_ptr<const CheckedOwnWords> read_own_words(platform::SettingsStore& settings, platform::DebugLog& log,
                                                      const platform::CaseFolding& folding) {
  auto checked = check_own_words(settings.get_text(kOwnWordsKey), folding);
  if (!checked->damage.empty()) {
    log.log(std::string(kOwnWordsKey) + ": the stored list is damaged (" + checked->damage + "); it reads as empty");
  }
  return checked;
}

std::vector<std::string> load_own_words(platform::SettingsStore& settings, platform::DebugLog& log,
                                        const platform::CaseFolding& folding) {
  return *read_own_words(settings, log, folding)->words;
}

bool store_own_words(platform::SettingsStore& settings, const std::vector<std::string>& list) {
  return settings.set_text(kOwnWordsKey, join_own_words(list));
}

bool add_own_word(platform::SettingsStore& settings, const std::string& word, const platform::CaseFolding& folding,
                  platform::CaseRules rules) {
  return settings.edit_text(kOwnWordsKey, [word, folding = &folding, rules](std::string_view stored) {
    // A damaged stored list reads as empty: what the screen showed.
    OwnWordSet list(*check_own_words(stored, *folding), *folding, rules);
    list.add(word);  // nothing when the list holds it already, or is full
    return join_own_words(list.words());
  });
}

bool remove_own_word(platform::SettingsStore& settings, const std::string& word) {
  return settings.edit_text(kOwnWordsKey, [word](std::string_view stored) {
    std::vector<std::string> list = split_own_words(stored);
    const auto it = std::find(list.begin(), list.end(), word);
    if (it == list.end()) return std::string(stored);
    list.erase(it);
    return join_own_words(list);
  });
}

bool own_words_in_use(platform::SettingsStore& settings) { return settings.get_int(kUseOwnWordsKey) == 1; }

}  // namespace vantrel::game
