#include "engine/settings.h"

#include "engine/settings_text.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace vantrel::engine {
namespace {

// Larger files are not settings files of ours; reading them whole would only waste memory. The
// largest of ours holds a full list of own words: 500 words of 40 characters of 4 bytes.
constexpr std::size_t kMaxFileBytes = 256 * 1024;

std::string errno_text() { return std::strerror(errno); }

bool write_all(int fd, const std::string& data) {
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A writer killed between creating its temporary file and the rename leaves the file behind;
// those of processes that no longer run are removed, so they cannot pile up.
void remove_stale_temporaries(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? "." : path.substr(0, slash + 1);
  const std::string prefix = (slash == std::string::npos ? path : path.substr(slash + 1)) + ".tmp.";
  DIR* d = ::opendir(dir.c_str());
  if (!d) return;
  while (const dirent* entry = ::readdir(d)) {
    const std::string_view name(entry->d_name);
    if (name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view digits = name.substr(prefix.size());
    int pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) continue;
    if (pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH) ::unlink((dir + std::string(name)).c_str());
  }
  ::closedir(d);
}

}  // namespace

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

std::map<std::string, int, std::less<>> FileSettings::parse(std::string_view text, std::string& problem) {
  std::map<std::string, int, std::less<>> values;
  std::size_t line_number = 0;
  auto complain = [&](const std::string& what) {
    if (problem.empty()) problem = "line " + std::to_string(line_number) + ": " + what;
  };
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
      complain("no '=' in the line");
      continue;
    }
    const std::string_view key = line.substr(0, eq);
    const std::string_view raw = line.substr(eq + 1);
    if (!valid_setting_key(key)) {
      complain("the key is not a valid name");
      continue;
    }
    if (!raw.empty() && raw.front() == '"') continue;  // a text value: parse_texts reads it
    int value = 0;
    const auto [ptr, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), value);
    if (ec != std::errc() || ptr != raw.data() + raw.size() || raw.empty()) {
      complain("the value of " + std::string(key) + " is not an integer in range");
      continue;
    }
    values[std::string(key)] = value;
  }
  return values;
}

std::map<std::string, std::string, std::less<>> FileSettings::parse_texts(std::string_view text, std::string& problem) {
  std::map<std::string, std::string, std::less<>> texts;
  std::size_t line_number = 0;
  while (!text.empty()) {
    ++line_number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, eq);
    const std::string_view raw = line.substr(eq + 1);
    if (!valid_setting_key(key) || raw.empty() || raw.front() != '"') continue;  // parse's lines
    if (auto value = unquote_setting_text(raw)) {
      texts[std::string(key)] = std::move(*value);
    } else if (problem.empty()) {
      problem = "line " + std::to_string(line_number) + ": the text of " + std::string(key) + " is not quoted as a setting text";
    }
  }
  return texts;
}

std::string FileSettings::serialize_texts(const std::map<std::string, std::string, std::less<>>& texts) {
  std::string out;
  for (const auto& [key, value] : texts) out += key + "=" + quote_setting_text(value) + "\n";
  return out;
}

std::string FileSettings::serialize(const std::map<std::string, int, std::less<>>& values) {
  std::string out;
  for (const auto& [key, value] : values) out += key + "=" + std::to_string(value) + "\n";
  return out;
}

FileSettings::FileSettings(std::string path, Warn warn) : path_(std::move(path)), warn_(std::move(warn)) {
  remove_stale_temporaries(path_);
  auto complain = [this](const std::string& what) {
    if (warn_) warn_("settings file " + path_ + " " + what);
  };
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // No file yet (or no folder for it) is the first launch, not a fault.
    if (errno != ENOENT && errno != ENOTDIR) complain("cannot be read (" + errno_text() + "); using defaults");
    return;
  }
  // Read at most one byte more than a settings file of ours can hold, to know that it is larger.
  std::string text;
  std::string read_error;
  char buffer[8192];
  while (text.size() <= kMaxFileBytes) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) read_error = errno_text();
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (!read_error.empty()) {
    complain("cannot be read (" + read_error + "); using defaults");
    return;
  }
  const bool too_large = text.size() > kMaxFileBytes;
  if (too_large) {
    // Only whole lines count: the line cut at the limit is dropped with the rest.
    text.resize(kMaxFileBytes);
    const std::size_t last_break = text.rfind('\n');
    text.resize(last_break == std::string::npos ? 0 : last_break + 1);
  }
  std::string problem;
  values_ = parse(text, problem);
  texts_ = parse_texts(text, problem);
  for (const auto& [key, value] : texts_) values_.erase(key);  // the later line would win; keep one kind
  if (too_large) {
    complain("is larger than " + std::to_string(kMaxFileBytes) + " bytes; only the settings in its first " +
             std::to_string(kMaxFileBytes) + " bytes are read" + (problem.empty() ? "" : ", and it is damaged at " + problem));
  } else if (!problem.empty()) {
    complain("is damaged at " + problem + "; damaged lines are ignored");
  }
}

bool FileSettings::set_int(std::string_view key, int value) {
  if (!MemorySettings::set_int(key, value)) {
    if (warn_) warn_("setting key \"" + std::string(key) + "\" refused: keys are 1 to 128 printable characters without '=', '#' or spaces");
    return false;
  }
  return write_file();
}

bool FileSettings::set_text(std::string_view key, std::string_view value) {
  if (!MemorySettings::set_text(key, value)) {
    if (warn_) warn_("setting key \"" + std::string(key) + "\" refused: keys are 1 to 128 printable characters without '=', '#' or spaces");
    return false;
  }
  return write_file();
}

// Write a temporary file beside the target, flush it to disk, then rename it over the target:
// readers and a crash see either the old file or the new one, never a torn one.
bool FileSettings::write_file() {
  const std::string temp = path_ + ".tmp." + std::to_string(::getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    if (warn_) warn_("settings file " + temp + " cannot be created (" + errno_text() + "); the change is kept in memory only");
    return false;
  }
  const bool written = write_all(fd, serialize(values_) + serialize_texts(texts_)) && ::fsync(fd) == 0;
  const std::string why = written ? std::string() : errno_text();
  ::close(fd);
  if (!written || ::rename(temp.c_str(), path_.c_str()) != 0) {
    if (warn_) warn_("settings file " + path_ + " cannot be written (" + (written ? errno_text() : why) + "); the change is kept in memory only");
    ::unlink(temp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const std::string dir = path_.find('/') == std::string::npos ? "." : path_.substr(0, path_.rfind('/') + 1);
  const int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

}  // namespace vantrel::engine
