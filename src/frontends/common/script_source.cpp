/*
 * Delivers a script line by line, either from a file descriptor through a buffer of its own or
 * from a stream one character at a time. For a file, open() must succeed before next() is called;
 * next() then serves lines from the buffer and reads more only when no complete line is left. A
 * failure is kept as text, and the file source repeats it on later calls.
 */
#include "frontends/common/script_source.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vantrel::frontends {
namespace {

constexpr std::size_t kReadBytes = 65536;

}  // namespace

FileScriptSource::~FileScriptSource() {
  if (owned_ && fd_ >= 0) ::close(fd_);
}

bool FileScriptSource::open(const std::string& path) {
  name_ = path == "-" ? std::string("from the standard input") : path;
  if (path == "-") {
    fd_ = STDIN_FILENO;
  } else {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd_ < 0) {
      fail(errno);
      return false;
    }
    // Only a descriptor opened here is closed by the destructor; the standard input stays open.
    owned_ = true;
  }
  struct stat info {};
  // Opening a directory for reading succeeds, so it has to be recognised here to be reported at
  // once.
  const int error = ::fstat(fd_, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  if (error != 0) fail(error);
  return error == 0;
}

FileScriptSource::Result FileScriptSource::fail(int error) {
  failure_ = "cannot read the script " + name_ + ": " + std::strerror(error);
  return Result::Failed;
}

FileScriptSource::Result FileScriptSource::next(std::string& line) {
  if (!failure_.empty()) return Result::Failed;
  for (;;) {
    const std::size_t newline = buffer_.find('\n', start_);
    const std::size_t length = (newline == std::string::npos ? buffer_.size() : newline) - start_;
    // Checked before a line end is required, so an endless line stops the reading soon after the
    // bound. start_ stays put, and a further call gives TooLong again.
    if (length > kMaxScriptLineBytes) return Result::TooLong;
    // At the end of the file, leftover bytes without a '\n' still count as a line.
    if (newline != std::string::npos || (at_end_ && length > 0)) {
      line.assign(buffer_, start_, length);
      start_ += length + (newline == std::string::npos ? 0 : 1);
      return Result::Line;
    }
    if (at_end_) return Result::End;
    // What was taken goes; the rest of a line waits for its end.
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t had = buffer_.size();
    buffer_.resize(had + kReadBytes);
    const ssize_t n = ::read(fd_, buffer_.data() + had, kReadBytes);
    // Saved at once, since the resize that follows might change errno.
    const int error = errno;
    buffer_.resize(had + (n > 0 ? static_cast<std::size_t>(n) : 0));
    if (n == 0) {
      at_end_ = true;
    } else if (n < 0 && error == EAGAIN) {
      // A standard input left non-blocking by whoever started us: wait for it instead.
      pollfd wait{fd_, POLLIN, 0};
      ::poll(&wait, 1, -1);
    } else if (n < 0 && error != EINTR) {
      return fail(error);
    }
  }
}

StreamScriptSource::Result StreamScriptSource::next(std::string& line) {
  line.clear();
  bool any = false;
  for (char c; in_.get(c);) {
    any = true;
    if (c == '\n') return Result::Line;
    // The '\n' is tested first, so a line of exactly the longest length still passes.
    if (line.size() == kMaxScriptLineBytes) return Result::TooLong;
    line += c;
  }
  if (in_.bad()) {
    failure_ = "cannot read the script: the stream failed";
    return Result::Failed;
  }
  // Tells a last line without '\n' from the end, where nothing was read.
  return any ? Result::Line : Result::End;
}

}  // namespace vantrel::frontends
