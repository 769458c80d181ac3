#pragma once

// Settings stores: one in memory, and one backed by a file of `key=value` lines that is replaced
// atomically on every write, so a crash mid-write leaves the old file whole. A write carries only
// what this copy of the program changed since its last write, and keeps every line it does not
// change as it was, so copies that share the file keep each other's changes.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/settings_changes.h"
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
  // When the file is written: within the call that changes a setting, or by a thread of the
  // store's own, in order, each write carrying every change made since the one before.
  enum class Writes { InCall, InBackground };

  // Reads the file if it exists; an unreadable or damaged file gives defaults for what cannot be
  // read, with one warning that names the file and the first bad line. A file that cannot be read
  // (no permission, an I/O error, a FIFO, socket or device in its place) or is too large to read
  // whole is never replaced: the values set meanwhile are kept in memory, which is said once. A
  // read-only file is left alone the same way. A symbolic link is written through to its target.
  // Warnings are given on the thread that uses the store, never on the writing thread.
  FileSettings(std::string path, Warn warn, Writes writes = Writes::InCall);
  // Writes what is still to be written first.
  ~FileSettings() override;
  FileSettings(const FileSettings&) = delete;
  FileSettings& operator=(const FileSettings&) = delete;

  int get_int(std::string_view key) override;
  // Written in the call (the result says whether it was), or in the background: then false only
  // when the store already knows that changes stay in memory (the start or the last write found
  // the file unreadable, read-only, too large or in a folder it cannot write).
  bool set_int(std::string_view key, int value) override;
  std::string get_text(std::string_view key) override;
  bool set_text(std::string_view key, std::string_view value) override;
  bool edit_text(std::string_view key, TextEdit edit) override;
  bool flush() override;
  std::uint64_t outside_changes() override;
  const std::string& path() const { return path_; }

  // Parses file contents; bad lines are skipped and described in `problem` (first one only).
  // Lines of text values (a quoted value, settings_text.h) are left to parse_texts.
  static std::map<std::string, int, std::less<>> parse(std::string_view text, std::string& problem);
  static std::map<std::string, std::string, std::less<>> parse_texts(std::string_view text, std::string& problem);
  static std::string serialize(const std::map<std::string, int, std::less<>>& values);
  static std::string serialize_texts(const std::map<std::string, std::string, std::less<>>& texts);

 private:
  struct FileState {
    SettingValues values;
    SettingTexts texts;
  };
  struct WriteResult {
    bool written = false;
    std::optional<FileState> seen;  // what the file held, when it could be read
    std::vector<std::string> messages;
  };

  bool change(std::string_view key, SettingChange change);
  // One write of every change queued so far: on the writing thread, or in the call.
  void write_queued();
  WriteResult commit(const SettingChanges& changes) const;
  void writer_loop();
  // On the thread that uses the store: takes in what the last write found in the file (the
  // values of other copies of the program) and says what is to be said.
  void sync();
  std::string unreadable_message(const std::string& problem) const;
  std::string too_large_message() const;
  // Queues a warning, unless it is what was said last (a failure repeated on every write is said
  // once). mutex_ must be held.
  void say_locked(const std::string& message);

  const std::string path_;
  const Warn warn_;
  Writes writes_;
  FileState file_;  // the file as this copy last saw it; used on the store's own thread only
  std::uint64_t outside_changes_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;  // a change to write, a write done, the end
  // Guarded by mutex_:
  SettingChanges queued_;  // changes no write has taken yet
  SettingChanges in_flight_;  // the changes of the write under way
  std::uint64_t requested_ = 0, attempted_ = 0;  // writes asked for, and the last one carried out
  bool failing_ = false;  // the start or the last write found that changes stay in memory
  bool stopping_ = false;
  std::optional<FileState> seen_;  // what the last write found, not yet taken in by sync
  std::vector<std::string> messages_;
  std::string last_said_;

  std::thread writer_;
};

}  // namespace vantrel::engine
