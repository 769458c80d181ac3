#include "engine/settings.h"

#include "engine/settings_file_io.h"
#include "engine/settings_text.h"

#include <charconv>

namespace vantrel::engine {
namespace {

// Larger files are not settings files of ours; reading them whole would only waste memory. The
// largest of ours holds a full list of own words: 500 words of 40 characters of 4 bytes.
constexpr std::size_t kMaxFileBytes = std::size_t{256} * 1024;

// Only whole lines count: the line cut at the limit is dropped with the rest.
void keep_whole_lines(std::string& text) {
  text.resize(kMaxFileBytes);
  const std::size_t last_break = text.rfind('\n');
  text.resize(last_break == std::string::npos ? 0 : last_break + 1);
}

// Takes the first line off the text, without its line end ("\n" or "\r\n").
std::string_view take_line(std::string_view& text) {
  const std::size_t end = text.find('\n');
  std::string_view line = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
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
    const std::string_view line = take_line(text);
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
    const std::string_view line = take_line(text);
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
  remove_stale_temporaries(settings_target(path_));
  SettingsFileRead file = read_settings_file(path_, kMaxFileBytes);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    say(unreadable_message(file.problem));
    return;
  }
  const bool too_large = file.text.size() > kMaxFileBytes;
  if (too_large) keep_whole_lines(file.text);
  std::string problem;
  load(file.text, values_, texts_, problem);
  if (too_large) {
    say("settings file " + path_ + " is larger than " + std::to_string(kMaxFileBytes) + " bytes; only the settings in its first " +
        std::to_string(kMaxFileBytes) + " bytes are read" + (problem.empty() ? "" : ", and it is damaged at " + problem));
  } else if (!problem.empty()) {
    say("settings file " + path_ + " is damaged at " + problem + "; damaged lines are ignored");
  }
}

std::string FileSettings::unreadable_message(const std::string& problem) const {
  return "settings file " + path_ + " cannot be read (" + problem +
         "); it is left as it is, and settings are kept in memory only while it cannot be read";
}

void FileSettings::say(const std::string& message) {
  if (message == last_said_) return;
  last_said_ = message;
  if (warn_) warn_(message);
}

void FileSettings::load(const std::string& text, std::map<std::string, int, std::less<>>& values,
                        std::map<std::string, std::string, std::less<>>& texts, std::string& problem) {
  values = parse(text, problem);
  texts = parse_texts(text, problem);
  for (const auto& [key, value] : texts) values.erase(key);  // the later line would win; keep one kind
}

bool FileSettings::set_int(std::string_view key, int value) {
  if (!MemorySettings::set_int(key, value)) {
    if (warn_) warn_("setting key \"" + std::string(key) + "\" refused: keys are 1 to 128 printable characters without '=', '#' or spaces");
    return false;
  }
  changed_.emplace(key);
  return write_file();
}

bool FileSettings::set_text(std::string_view key, std::string_view value) {
  if (!MemorySettings::set_text(key, value)) {
    if (warn_) warn_("setting key \"" + std::string(key) + "\" refused: keys are 1 to 128 printable characters without '=', '#' or spaces");
    return false;
  }
  changed_.emplace(key);
  return write_file();
}

// Under a lock that other copies of the program take too, read the file again, put this
// program's changes into what it holds now (another copy may have changed other keys since),
// and replace it through a temporary file: readers and a crash see the old file or the new one,
// never a torn one. A file that cannot be read is never replaced, nor a read-only one.
bool FileSettings::write_file() {
  const std::string target = settings_target(path_);
  const SettingsLock lock(target);
  if (!lock.ok()) {
    say("settings file " + path_ + " cannot be written (" + lock.problem() + "); the change is kept in memory only");
    return false;
  }
  SettingsFileRead file = read_settings_file(target, kMaxFileBytes);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    say(unreadable_message(file.problem));
    return false;
  }
  if (file.text.size() > kMaxFileBytes) keep_whole_lines(file.text);
  std::map<std::string, int, std::less<>> values;
  std::map<std::string, std::string, std::less<>> texts;
  std::string damage;  // already said at the start, or the work of another program: repaired here
  load(file.text, values, texts, damage);
  for (const std::string& key : changed_) {
    values.erase(key);
    texts.erase(key);
    if (const auto it = values_.find(key); it != values_.end()) values[key] = it->second;
    if (const auto it = texts_.find(key); it != texts_.end()) texts[key] = it->second;
  }
  // What the other copies wrote is what this one reads from now on.
  values_ = std::move(values);
  texts_ = std::move(texts);
  if (settings_file_is_read_only(target)) {
    say("settings file " + path_ + " is read-only; it is left as it is, and changes are kept in memory only");
    return false;
  }
  if (const std::string failure = replace_settings_file(target, serialize(values_) + serialize_texts(texts_), lock);
      !failure.empty()) {
    say("settings file " + path_ + " cannot be written (" + failure + "); the change is kept in memory only");
    return false;
  }
  last_said_.clear();  // a later failure is news again
  return true;
}

}  // namespace vantrel::engine
