#pragma once

// Persistent integer settings under string keys. A missing key reads as 0.

#include <string_view>

namespace vantrel::platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int get_int(std::string_view key) = 0;
  // Returns false (and writes nothing) when the key cannot be stored, e.g. it is empty or holds
  // '=', a line break or another control character.
  virtual bool set_int(std::string_view key, int value) = 0;
};

}  // namespace vantrel::platform
