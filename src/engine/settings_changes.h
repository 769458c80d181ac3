#pragma once

// The changes a copy of the program has made to its settings since its last write, one per key:
// a write carries these and nothing else, so a value another copy stored meanwhile is kept
// unless this copy changed that same key. Later changes of a key replace earlier ones, and text
// edits made one after another are kept in order, to be made on the text stored at the write.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_store.h"

namespace vantrel::engine {

using SettingValues = std::map<std::string, int, std::less<>>;
using SettingTexts = std::map<std::string, std::string, std::less<>>;

struct SettingChange {
  enum class Kind { Integer, Text, Edits };
  Kind kind = Kind::Integer;
  int value = 0;  // Integer
  std::string text;  // Text
  std::vector<platform::SettingsStore::TextEdit> edits;  // Edits: made in order on the stored text
};

using SettingChanges = std::map<std::string, SettingChange, std::less<>>;

// Adds a change made after those already in `changes`.
void add_change(SettingChanges& changes, std::string_view key, SettingChange change);
// `later` made after `earlier`, all in `earlier`.
void add_changes(SettingChanges& earlier, SettingChanges&& later);
// The values once the changes are made on them; a key holds one kind, so a change of one kind
// removes the key from the other family.
void apply_changes(const SettingChanges& changes, SettingValues& values, SettingTexts& texts);
void apply_change(const std::string& key, const SettingChange& change, SettingValues& values, SettingTexts& texts);

}  // namespace vantrel::engine
