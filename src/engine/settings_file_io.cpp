#include "engine/settings_file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <random>

namespace vantrel::engine {
namespace {

std::string errno_text(int error) { return std::strerror(error); }

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns 0 or the errno of the failed write.
int write_all(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

// A write past the file-size limit raises SIGXFSZ, which ends the process unless it is handled.
// While the guard lives the signal is blocked on this thread, so the write fails with EFBIG
// instead, and a signal left pending by it is taken before the mask is restored.
class FileSizeSignalGuard {
 public:
  FileSizeSignalGuard() {
    sigemptyset(&set_);
    sigaddset(&set_, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &set_, &previous_);
  }
  ~FileSizeSignalGuard() {
    if (!sigismember(&previous_, SIGXFSZ)) {
      sigset_t pending;
      const timespec none{0, 0};
      while (sigpending(&pending) == 0 && sigismember(&pending, SIGXFSZ) &&
             sigtimedwait(&set_, nullptr, &none) == SIGXFSZ) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  FileSizeSignalGuard(const FileSizeSignalGuard&) = delete;
  FileSizeSignalGuard& operator=(const FileSizeSignalGuard&) = delete;

 private:
  sigset_t set_{};
  sigset_t previous_{};
};

// "NAME.tmp.PID.RANDOM": the process id lets a later start find the files of dead writers, the
// random part makes the name impossible to guess in advance.
std::string temporary_name(const std::string& target) {
  static thread_local std::mt19937_64 bits{std::random_device{}()};
  char suffix[17];
  std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(bits()));
  return target + ".tmp." + std::to_string(::getpid()) + "." + suffix;
}

}  // namespace

SettingsFileRead read_settings_file(const std::string& path, std::size_t max_bytes) {
  SettingsFileRead result;
  // Non-blocking, so that opening a FIFO returns at once; no controlling terminal from a device.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    // No file yet (or no folder for it) is the first launch, not a fault.
    if (errno != ENOENT && errno != ENOTDIR) {
      result.status = SettingsFileRead::Status::Unreadable;
      result.problem = errno == ENXIO ? "not a regular file" : errno_text(errno);
    }
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.status = SettingsFileRead::Status::Unreadable;
    result.problem = S_ISDIR(info.st_mode) ? errno_text(EISDIR) : "not a regular file";
    ::close(fd);
    return result;
  }
  // Read at most one byte more than the limit, to know that the file is larger.
  char buffer[8192];
  while (result.text.size() <= max_bytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.status = SettingsFileRead::Status::Unreadable;
      result.problem = errno_text(errno);
      result.text.clear();
      ::close(fd);
      return result;
    }
    if (n == 0) break;
    result.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = SettingsFileRead::Status::Read;
  return result;
}

std::string settings_target(const std::string& path) {
  std::string current = path;
  // A loop of links ends here; the open that follows reports it.
  for (int hops = 0; hops < 16; ++hops) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n <= 0) return current;
    link.resize(static_cast<std::size_t>(n));
    current = link.front() == '/' ? link : folder_of(current) + "/" + link;
  }
  return current;
}

SettingsLock::SettingsLock(const std::string& target) {
  const std::string folder = folder_of(target);
  folder_fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder this user may write but not list cannot be locked; the write goes on without.
  if (folder_fd_ < 0 && errno == EACCES) folder_fd_ = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd_ < 0) {
    problem_ = errno_text(errno);
    return;
  }
  // A file system without locks still gets its writes, only without the guard against a second copy.
  while (::flock(folder_fd_, LOCK_EX) != 0 && errno == EINTR) {
  }
}

SettingsLock::~SettingsLock() {
  if (folder_fd_ >= 0) ::close(folder_fd_);  // closing releases the lock
}

bool settings_file_is_read_only(const std::string& target) {
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) return false;
  return (info.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0;
}

std::string replace_settings_file(const std::string& target, const std::string& contents, const SettingsLock& lock) {
  mode_t mode = 0600;
  if (struct stat info{}; ::stat(target.c_str(), &info) == 0) mode = info.st_mode & 0777;
  std::string temp;
  int fd = -1;
  // A name taken already (a file planted there, a link) is never opened: another name is drawn.
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    temp = temporary_name(target);
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot create " + temp + " (" + errno_text(errno) + ")";
  int error = 0;
  {
    const FileSizeSignalGuard guard;
    error = write_all(fd, contents);
  }
  if (error == 0 && ::fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(temp.c_str());
    return errno_text(error);
  }
  // Make the rename itself durable.
  ::fsync(lock.folder_fd());
  return {};
}

void remove_stale_temporaries(const std::string& target) {
  const std::string folder = folder_of(target);
  const std::string prefix = name_of(target) + ".tmp.";
  DIR* d = ::opendir(folder.c_str());
  if (!d) return;
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view name(entry->d_name);
    if (name.substr(0, prefix.size()) != prefix) continue;
    // The process id, alone (older files) or followed by ".RANDOM".
    const std::string_view rest = name.substr(prefix.size());
    const std::string_view digits = rest.substr(0, rest.find('.'));
    int pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH)
      ::unlink((folder + "/" + std::string(name)).c_str());
  }
  ::closedir(d);
}

}  // namespace vantrel::engine
