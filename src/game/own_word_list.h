#pragma once

// The players' own words as they are stored in the settings: one text of words separated by line
// breaks (a word can hold no line break), written whole at every change. The rule a word must
// pass is own_word_rule.h's.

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
bool own_words_in_use(platform::SettingsStore& settings);

}  // namespace vantrel::game
