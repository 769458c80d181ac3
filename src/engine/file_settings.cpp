// The store of a settings file: what this copy changed, queued and written in order (in the call
// or on a thread of its own) under a lock that other copies take too.

#include <signal.h>
#include <unistd.h>

#include <system_error>

#include "engine/settings.h"
#include "engine/settings_file_io.h"
#include "engine/settings_lines.h"
#include "engine/settings_text.h"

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

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The writing thread takes none of the signals the program handles (a quit signal goes to a
// thread that is waiting for it); the faults of the thread itself stay its own, and SIGXFSZ is
// blocked only while it writes (settings_file_io.cpp).
class SignalsOfANewThread {
 public:
  SignalsOfANewThread() {
    sigset_t blocked;
    sigfillset(&blocked);
    for (const int kept : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGXFSZ}) sigdelset(&blocked, kept);
    pthread_sigmask(SIG_BLOCK, &blocked, &previous_);
  }
  ~SignalsOfANewThread() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  SignalsOfANewThread(const SignalsOfANewThread&) = delete;
  SignalsOfANewThread& operator=(const SignalsOfANewThread&) = delete;

 private:
  sigset_t previous_{};
};

}  // namespace

FileSettings::FileSettings(std::string path, Warn warn, Writes writes)
    : path_(std::move(path)), warn_(std::move(warn)), writes_(writes) {
  const std::string target = settings_target(path_);
  remove_stale_temporaries(target);
  SettingsFileRead file = read_settings_file(path_, kMaxFileBytes);
  {
    const std::lock_guard lock(mutex_);
    if (file.status == SettingsFileRead::Status::Unreadable) {
      failing_ = true;
      say_locked(unreadable_message(file.problem));
    } else {
      const bool too_large = file.text.size() > kMaxFileBytes;
      if (too_large) keep_whole_lines(file.text);
      const SettingsLines lines(std::move(file.text));
      lines.read(file_.values, file_.texts);
      if (too_large) {
        failing_ = true;
        say_locked(too_large_message());
      } else if (!lines.problem().empty()) {
        say_locked("settings file " + path_ + " is damaged at " + lines.problem() +
                   "; damaged lines are ignored and kept as they are");
      }
      // Said at the first write; known now, so that a change already tells that it is not kept.
      if (settings_file_is_read_only(target) || ::access(folder_of(target).c_str(), W_OK) != 0) failing_ = true;
    }
  }
  values_ = file_.values;
  texts_ = file_.texts;
  sync();
  if (writes_ == Writes::InBackground) {
    try {
      const SignalsOfANewThread signals;
      writer_ = std::thread([this] { writer_loop(); });
    } catch (const std::system_error&) {
      writes_ = Writes::InCall;  // no thread to be had: the calls write
    }
  }
}

FileSettings::~FileSettings() {
  if (writer_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      ++requested_;  // one last write of what is still queued
      stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
  } else {
    bool queued = false;
    {
      const std::lock_guard lock(mutex_);
      queued = !queued_.empty();
    }
    if (queued) write_queued();
  }
  sync();
}

std::string FileSettings::unreadable_message(const std::string& problem) const {
  return "settings file " + path_ + " cannot be read (" + problem +
         "); it is left as it is, and settings are kept in memory only while it cannot be read";
}

std::string FileSettings::too_large_message() const {
  return "settings file " + path_ + " is larger than " + std::to_string(kMaxFileBytes) +
         " bytes; only the settings in its first " + std::to_string(kMaxFileBytes) +
         " bytes are read, it is left as it is, and changes are kept in memory only";
}

void FileSettings::say_locked(const std::string& message) {
  if (message == last_said_) return;
  last_said_ = message;
  messages_.push_back(message);
}

void FileSettings::sync() {
  std::vector<std::string> said;
  {
    const std::lock_guard lock(mutex_);
    said.swap(messages_);
    if (seen_) {
      file_ = std::move(*seen_);
      seen_.reset();
      SettingValues values = file_.values;
      SettingTexts texts = file_.texts;
      apply_changes(in_flight_, values, texts);
      apply_changes(queued_, values, texts);
      if (values != values_ || texts != texts_) ++outside_changes_;
      values_ = std::move(values);
      texts_ = std::move(texts);
    }
  }
  if (warn_) {
    for (const std::string& message : said) warn_(message);
  }
}

int FileSettings::get_int(std::string_view key) {
  sync();
  return MemorySettings::get_int(key);
}

std::string FileSettings::get_text(std::string_view key) {
  sync();
  return MemorySettings::get_text(key);
}

std::uint64_t FileSettings::outside_changes() {
  sync();
  return outside_changes_;
}

bool FileSettings::set_int(std::string_view key, int value) {
  return change(key, SettingChange{SettingChange::Kind::Integer, value, {}, {}});
}

bool FileSettings::set_text(std::string_view key, std::string_view value) {
  return change(key, SettingChange{SettingChange::Kind::Text, 0, std::string(value), {}});
}

bool FileSettings::edit_text(std::string_view key, TextEdit edit) {
  return change(key, SettingChange{SettingChange::Kind::Edits, 0, {}, {std::move(edit)}});
}

bool FileSettings::change(std::string_view key, SettingChange change) {
  if (!valid_setting_key(key)) {
    if (warn_)
      warn_("setting key \"" + std::string(key) +
            "\" refused: keys are 1 to 128 printable characters without '=', '#' or spaces");
    return false;
  }
  sync();
  const std::string name(key);
  {
    const std::lock_guard lock(mutex_);
    // Reads see the change at once, whenever it is written.
    apply_change(name, change, values_, texts_);
    add_change(queued_, name, std::move(change));
    ++requested_;
  }
  if (writes_ == Writes::InCall) {
    write_queued();
    sync();
  } else {
    wake_.notify_all();
  }
  const std::lock_guard lock(mutex_);
  return !failing_;
}

bool FileSettings::flush() {
  if (writes_ == Writes::InCall) {
    bool queued = false;
    {
      const std::lock_guard lock(mutex_);
      queued = !queued_.empty();
    }
    if (queued) write_queued();
  } else {
    std::unique_lock lock(mutex_);
    const std::uint64_t asked = ++requested_;
    wake_.notify_all();
    wake_.wait(lock, [&] { return attempted_ >= asked; });
  }
  sync();
  const std::lock_guard lock(mutex_);
  return queued_.empty() && in_flight_.empty();
}

void FileSettings::writer_loop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || requested_ > attempted_; });
    if (requested_ > attempted_) {
      lock.unlock();
      write_queued();
      lock.lock();
    } else if (stopping_) {
      return;
    }
  }
}

void FileSettings::write_queued() {
  SettingChanges changes;
  std::uint64_t asked = 0;
  {
    const std::lock_guard lock(mutex_);
    changes = std::move(queued_);
    queued_.clear();
    in_flight_ = changes;
    asked = requested_;
  }
  WriteResult result;
  if (!changes.empty()) result = commit(changes);
  {
    const std::lock_guard lock(mutex_);
    in_flight_.clear();
    if (!changes.empty()) {
      if (result.written) {
        last_said_.clear();  // a later failure is news again
      } else {
        // Kept for the next write, before what was changed meanwhile.
        add_changes(changes, std::move(queued_));
        queued_ = std::move(changes);
      }
      failing_ = !result.written;
      if (result.seen) seen_ = std::move(result.seen);
      for (const std::string& message : result.messages) say_locked(message);
    }
    attempted_ = asked;
  }
  wake_.notify_all();
}

// Under a lock that other copies of the program take too, read the file again, make this
// program's changes in what it holds now (another copy may have changed other keys since), and
// replace it through a temporary file: readers and a crash see the old file or the new one,
// never a torn one. A file that cannot be read is never replaced, nor a read-only one, nor one
// too large to read whole.
FileSettings::WriteResult FileSettings::commit(const SettingChanges& changes) const {
  WriteResult result;
  const std::string target = settings_target(path_);
  const SettingsLock lock(target);
  if (!lock.ok()) {
    result.messages.push_back("settings file " + path_ + " cannot be written (" + lock.problem() +
                              "); the change is kept in memory only");
    return result;
  }
  SettingsFileRead file = read_settings_file(target, kMaxFileBytes);
  if (file.status == SettingsFileRead::Status::Unreadable) {
    result.messages.push_back(unreadable_message(file.problem));
    return result;
  }
  const bool too_large = file.text.size() > kMaxFileBytes;
  if (too_large) keep_whole_lines(file.text);
  const SettingsLines lines(std::move(file.text));
  FileState seen;
  lines.read(seen.values, seen.texts);
  if (too_large) {
    result.seen = std::move(seen);
    result.messages.push_back(too_large_message());
    return result;
  }
  if (settings_file_is_read_only(target)) {
    result.seen = std::move(seen);
    result.messages.push_back("settings file " + path_ +
                              " is read-only; it is left as it is, and changes are kept in memory only");
    return result;
  }
  FileState after = seen;
  apply_changes(changes, after.values, after.texts);
  std::map<std::string, std::string, std::less<>> changed_lines;
  for (const auto& [key, change] : changes) {
    if (const auto it = after.values.find(key); it != after.values.end()) {
      changed_lines[key] = key + "=" + std::to_string(it->second);
    } else {
      changed_lines[key] = key + "=" + quote_setting_text(after.texts[key]);
    }
  }
  if (const std::string failure = replace_settings_file(target, lines.rewritten(changed_lines), lock);
      !failure.empty()) {
    result.seen = std::move(seen);
    result.messages.push_back("settings file " + path_ + " cannot be written (" + failure +
                              "); the change is kept in memory only");
    return result;
  }
  result.written = true;
  result.seen = std::move(after);
  return result;
}

}  // namespace vantrel::engine
