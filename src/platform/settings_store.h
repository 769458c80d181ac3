#pragma once

// Persistent settings under string keys: integers (a missing key reads as 0) and, in a key
// family of their own, texts (a missing key reads as empty). A key holds one kind of value.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace vantrel::platform {

class SettingsStore {
 public:
  // A change of a text made from the text stored when the change is written, so that what
  // another copy of the program stored meanwhile is kept: a list gets this copy's additions and
  // removals, not its whole old copy. It may run on another thread, and again on a later write
  // when one fails: it depends on nothing but its argument and what it holds.
  using TextEdit = std::function<std::string(std::string_view stored)>;

  virtual ~SettingsStore() = default;
  virtual int get_int(std::string_view key) = 0;
  // Returns false when the key cannot be stored (it is empty or holds '=', a line break or
  // another control character: nothing changes), or when the store knows that the change is kept
  // in memory only (the change holds until the program ends).
  virtual bool set_int(std::string_view key, int value) = 0;
  // Texts: any UTF-8, line breaks included; written as a whole, never torn.
  virtual std::string get_text(std::string_view key) = 0;
  virtual bool set_text(std::string_view key, std::string_view value) = 0;
  // Reads see the edit at once, made from the text read now; the stored text gets it made from
  // what is stored when it is written.
  // NOLINTNEXTLINE(performance-unnecessary-value-param): an override keeps the edit for its write
  virtual bool edit_text(std::string_view key, TextEdit edit) { return set_text(key, edit(get_text(key))); }
  // Waits until every change made so far is written, for a store that writes in the background;
  // false when some are kept in memory only.
  virtual bool flush() { return true; }
  // A count that grows when another copy of the program has changed what this store reads; what
  // a screen shows of the settings is read again when it has grown.
  virtual std::uint64_t outside_changes() { return 0; }
};

}  // namespace vantrel::platform
