#pragma once

// The file system side of the settings file: reading it without ever blocking or following
// anything but a regular file, finding the file a symbolic link stands for, locking out other
// copies of the program while one writes, and replacing the file atomically through a fresh
// temporary file of an unpredictable name.

#include <cstddef>
#include <string>

namespace vantrel::engine {

struct SettingsFileRead {
  enum class Status { Missing, Read, Unreadable };
  Status status = Status::Missing;
  std::string text;  // Read: the contents, at most max_bytes + 1 bytes
  std::string problem;  // Unreadable: why, e.g. "Permission denied" or "not a regular file"
};

// Missing: nothing there (or no folder for it). Unreadable: something is there that cannot be
// read whole: no permission, an I/O error, or no regular file (a FIFO, socket or device is never
// opened for blocking reads).
SettingsFileRead read_settings_file(const std::string& path, std::size_t max_bytes);

// The file that `path` names once its symbolic links are followed (the path itself if it is none).
// Writes go there, so the link stays a link.
std::string settings_target(const std::string& path);

// An exclusive lock on the folder of a settings file, held while one writer re-reads and replaces
// the file; other copies of the program wait for it. Without a folder to lock, ok() is false.
class SettingsLock {
 public:
  explicit SettingsLock(const std::string& target);
  ~SettingsLock();
  SettingsLock(const SettingsLock&) = delete;
  SettingsLock& operator=(const SettingsLock&) = delete;
  bool ok() const { return folder_fd_ >= 0; }
  int folder_fd() const { return folder_fd_; }
  const std::string& problem() const { return problem_; }

 private:
  int folder_fd_ = -1;
  std::string problem_;
};

// True when `target` exists and must not be replaced because it is read-only (for this user, or
// for everyone: root may write anything, and still leaves a read-only file alone).
bool settings_file_is_read_only(const std::string& target);

// Writes `contents` to a new temporary file beside `target`, flushes it and renames it over
// `target`, keeping the target's permission bits. Returns an empty string or why it failed (a
// file-size limit and a full disk are failures like any other). `lock` must be held.
std::string replace_settings_file(const std::string& target, const std::string& contents, const SettingsLock& lock);

// Temporary files of writers that were killed before their rename, and whose process is gone.
void remove_stale_temporaries(const std::string& target);

}  // namespace vantrel::engine
