/*
 * Keeps the own words in the settings as one text. Reading hands that text to check_own_words and
 * logs any damage, loading copies the words out of the checked result, and storing joins a list
 * back into the same form.
 */
#include "game/own_word_list.h"

namespace vantrel::game {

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
  std::string text;
  // No break follows the last word: "a\n" would read back as "a" and an empty word, which damages
  // the list.
  for (const std::string& word : list) text += (text.empty() ? "" : "\n") + word;
  return settings.set_text(kOwnWordsKey, text);
}

bool own_words_in_use(platform::SettingsStore& settings) { return settings.get_int(kUseOwnWordsKey) == 1; }

}  // namespace vantrel::game
