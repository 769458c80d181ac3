#pragma once

// The players' own words as they are stored in the settings: one text of words separated by line
// breaks (a word can hold no line break). The rule a word must pass is own_word_rule.h's.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/own_word_rule.h"
#include "game/typed_list.h"
#include "platform/case_folding.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"
#include "platform/settings_store.h"

namespace vantrel::game {

using platform::kOwnWordsKey;
using platform::kUseOwnWordsKey;

// The stored list, checked (check_own_words: once for each text stored); a damaged one reads as
// empty, with one log line that says why, at every reading.
std::shared_ptr<const CheckedOwnWords> read_own_words(platform::SettingsStore& settings, platform::DebugLog& log,
                                                      const platform::CaseFolding& folding);
std::vector<std::string> load_own_words(platform::SettingsStore& settings, platform::DebugLog& log,
                                        const platform::CaseFolding& folding);
bool store_own_words(platform::SettingsStore& settings, const std::vector<std::string>& list);
// A change of the list made on the list as it is stored when the change is written, so that what
// another copy of the program added or removed meanwhile is kept: adding a word the list holds
// already (ignoring case), or one past the limit, adds nothing, and removing a word it does not
// hold removes nothing. A damaged stored list counts as empty, as it reads. The edit compares
// through `folding` when the change is written, which may be on the store's writing thread: the
// folding must outlive the store's last write (the front ends flush the store before their
// services end) and be safe to use from another thread (it holds no state).
bool add_own_word(platform::SettingsStore& settings, const std::string& word, const platform::CaseFolding& folding,
                  platform::CaseRules rules);
bool remove_own_word(platform::SettingsStore& settings, const std::string& word);
bool own_words_in_use(platform::SettingsStore& settings);

}  // namespace vantrel::game
