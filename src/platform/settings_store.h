#pragma once

// Persistent settings under string keys: integers (a missing key reads as 0) and, in a key
// family of their own, texts (a missing key reads as empty). A key holds one kind of value.

#include <string>
#include <string_view>

namespace vantrel::platform {

class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual int get_int(std::string_view key) = 0;
  // Returns false (and writes nothing) when the key cannot be stored, e.g. it is empty or holds
  // '=', a line break or another control character.
  virtual bool set_int(std::string_view key, int value) = 0;
  // Texts: any UTF-8, line breaks included; written as a whole, never torn.
  virtual std::string get_text(std::string_view key) = 0;
  virtual bool set_text(std::string_view key, std::string_view value) = 0;
};

}  // namespace vantrel::platform
