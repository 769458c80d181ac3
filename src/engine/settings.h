#pragma once

// Settings stores: one in memory, and one backed by a file of `key=value` lines that is replaced
// atomically on every write, so a crash mid-write leaves the old file whole. Copies of the
// program that share the file change only the keys each has set.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "platform/settings_store.h"

namespace vantrel::engine {

// A key the file format can hold: 1 to 128 printable ASCII characters without '=', '#' or spaces.
bool valid_setting_key(std::string_view key);

class MemorySettings : public platform::SettingsStore {
 public:
  int get_int(std::string_view key) override;
  bool set_int(std::string_view key, int value) override;
  std::string get_text(std::string_view key) override;
  bool set_text(std::string_view key, std::string_view value) override;
  const std::map<std::string, int, std::less<>>& values() const { return values_; }
  const std::map<std::string, std::string, std::less<>>& texts() const { return texts_; }

 protected:
  std::map<std::string, int, std::less<>> values_;
  // The text family: a key is in one map or the other, never both.
  std::map<std::string, std::string, std::less<>> texts_;
};

class FileSettings final : public MemorySettings {
 public:
  using Warn = std::function<void(const std::string&)>;
  // Reads the file if it exists; an unreadable or damaged file gives defaults for what cannot be
  // read, with one warning that names the file and the first bad line. A file that cannot be read
  // (no permission, an I/O error, a FIFO, socket or device in its place) is never replaced: the
  // values set meanwhile are kept in memory, which is said once. A read-only file is left alone
  // the same way. A symbolic link is written through to its target.
  FileSettings(std::string path, Warn warn);
  bool set_int(std::string_view key, int value) override;
  bool set_text(std::string_view key, std::string_view value) override;
  const std::string& path() const { return path_; }

  // Parses file contents; bad lines are skipped and described in `problem` (first one only).
  // Lines of text values (a quoted value, settings_text.h) are left to parse_texts.
  static std::map<std::string, int, std::less<>> parse(std::string_view text, std::string& problem);
  static std::map<std::string, std::string, std::less<>> parse_texts(std::string_view text, std::string& problem);
  static std::string serialize(const std::map<std::string, int, std::less<>>& values);
  static std::string serialize_texts(const std::map<std::string, std::string, std::less<>>& texts);

 private:
  bool write_file();
  static void load(const std::string& text, std::map<std::string, int, std::less<>>& values,
                   std::map<std::string, std::string, std::less<>>& texts, std::string& problem);
  std::string unreadable_message(const std::string& problem) const;
  // Warns, unless this is what was said last (a failure repeated on every write is said once).
  void say(const std::string& message);

  std::string path_;
  Warn warn_;
  std::set<std::string, std::less<>> changed_;  // the keys this program has set
  std::string last_said_;
};

}  // namespace vantrel::engine
