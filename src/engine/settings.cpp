#include "engine/settings.h"

namespace vantrel::engine {

bool valid_setting_key(std::string_view key) {
  if (key.empty() || key.size() > 128) return false;
  for (const char c : key) {
    if (c <= ' ' || c > '~' || c == '=' || c == '#') return false;
  }
  return true;
}

int MemorySettings::get_int(std::string_view key) {
  const auto it = values_.find(key);
  return it == values_.end() ? 0 : it->second;
}

bool MemorySettings::set_int(std::string_view key, int value) {
  if (!valid_setting_key(key)) return false;
  values_[std::string(key)] = value;
  if (const auto it = texts_.find(key); it != texts_.end()) texts_.erase(it);
  return true;
}

std::string MemorySettings::get_text(std::string_view key) {
  const auto it = texts_.find(key);
  return it == texts_.end() ? std::string() : it->second;
}

bool MemorySettings::set_text(std::string_view key, std::string_view value) {
  if (!valid_setting_key(key)) return false;
  texts_[std::string(key)] = std::string(value);
  if (const auto it = values_.find(key); it != values_.end()) values_.erase(it);
  return true;
}

}  // namespace vantrel::engine
