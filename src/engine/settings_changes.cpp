#include "engine/settings_changes.h"

namespace vantrel::engine {

void add_change(SettingChanges& changes, std::string_view key, SettingChange change) {
  const auto it = changes.find(key);
  if (it == changes.end()) {
    changes.emplace(std::string(key), std::move(change));
    return;
  }
  SettingChange& earlier = it->second;
  if (change.kind != SettingChange::Kind::Edits) {
    earlier = std::move(change);  // a whole value: what came before it no longer matters
    return;
  }
  switch (earlier.kind) {
    case SettingChange::Kind::Integer:
      // The key becomes a text, made from an empty one as a text key with nothing stored.
      earlier = SettingChange{SettingChange::Kind::Text, 0, {}, {}};
      [[fallthrough]];
    case SettingChange::Kind::Text:
      // The stored text no longer matters either: the edits are made on the text set here.
      for (const auto& edit : change.edits) earlier.text = edit(earlier.text);
      break;
    case SettingChange::Kind::Edits:
      for (auto& edit : change.edits) earlier.edits.push_back(std::move(edit));
      break;
  }
}

void add_changes(SettingChanges& earlier, SettingChanges&& later) {
  for (auto& [key, change] : later) add_change(earlier, key, std::move(change));
}

void apply_change(const std::string& key, const SettingChange& change, SettingValues& values, SettingTexts& texts) {
  switch (change.kind) {
    case SettingChange::Kind::Integer:
      values[key] = change.value;
      texts.erase(key);
      break;
    case SettingChange::Kind::Text:
      texts[key] = change.text;
      values.erase(key);
      break;
    case SettingChange::Kind::Edits: {
      std::string& text = texts[key];  // an integer key reads as an empty text
      for (const auto& edit : change.edits) text = edit(text);
      values.erase(key);
      break;
    }
  }
}

void apply_changes(const SettingChanges& changes, SettingValues& values, SettingTexts& texts) {
  for (const auto& [key, change] : changes) apply_change(key, change, values, texts);
}

}  // namespace vantrel::engine
