/*
 * Carries the engine's requests for logging, settings, language, sharing and word comparison to
 * the page through the vantrel_host_ calls, and turns their integer and buffer results back into
 * C++ values. Strings from the page come through host_text, which the settings, the language and
 * the case folding share. Settings go to memory first and then to localStorage; one failure flag,
 * shared by numbers and texts, decides which of the two a later read trusts. A share takes two
 * calls: start_activity hands the text on, and delivery then asks the page what became of it.
 */
#include "frontends/web/web_services.h"

#include <charconv>
#include <vector>

#include "frontends/web/host.h"

namespace vantrel::web {
namespace {

constexpr std::string_view kStoragePrefix = "vantrel.";

std::string storage_key(std::string_view key) { return std::string(kStoragePrefix) + std::string(key); }

}  // namespace

std::string host_text(const std::function<int(char*, int)>& read, bool* found) {
  std::vector<char> buffer(256);
  int length = read(buffer.data(), static_cast<int>(buffer.size()));
  // A length equal to the buffer size counts as too long, which leaves a byte for a terminator:
  // 255 bytes fit the first read, while 256 cause a second one with 257.
  if (length >= static_cast<int>(buffer.size())) {
    buffer.resize(static_cast<std::size_t>(length) + 1);
    length = read(buffer.data(), static_cast<int>(buffer.size()));
  }
  // Length 0 is a text that exists but is empty; only a negative length means there is none.
  if (found) *found = length >= 0;
  if (length < 0) return {};
  return std::string(buffer.data(), static_cast<std::size_t>(length));
}

void ConsoleLog::log(std::string_view line) { vantrel_host_log(0, std::string(line).c_str()); }
void ConsoleLog::error(std::string_view line) { vantrel_host_log(1, std::string(line).c_str()); }

LocalStorageSettings::LocalStorageSettings(platform::DebugLog& log)
    : log_(log), persistent_(vantrel_host_storage_available() == 1) {
  if (!persistent_)
    log_.log("settings: localStorage is unavailable; settings are kept in memory until the page closes");
}

int LocalStorageSettings::get_int(std::string_view key) {
  if (!engine::valid_setting_key(key)) return 0;
  // After a failed write, localStorage may hold an older value than the one the game set.
  if (!persistent_ || (write_failed_ && written_.count(std::string(key)))) return memory_.get_int(key);
  const std::string name = storage_key(key);
  bool found = false;
  const std::string text =
      host_text([&](char* out, int size) { return vantrel_host_storage_get(name.c_str(), out, size); }, &found);
  if (!found) return memory_.get_int(key);
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" parses as 12 but stops before the x, so it reads as 0,
  // as do an empty text and a number too large for int.
  if (ec != std::errc{} || end != text.data() + text.size()) {
    log_.log("settings: localStorage[\"" + name + "\"] holds \"" + text + "\", not a whole number; reading 0");
    return 0;
  }
  return value;
}

bool LocalStorageSettings::set_int(std::string_view key, int value) {
  if (!memory_.set_int(key, value)) return false;  // also rejects the keys no store can hold
  // Recorded before the write is tried, so that if it fails, get_int already finds this key among
  // those to read from memory.
  written_.insert(std::string(key));
  if (!persistent_) return false;
  const std::string name = storage_key(key);
  if (vantrel_host_storage_set(name.c_str(), std::to_string(value).c_str()) == 1) return true;
  refused(name);
  return false;
}

// The flag is never cleared. Later sets still try localStorage and may return true, but keys set
// during this visit go on being read from memory.
void LocalStorageSettings::refused(const std::string& name) {
  if (write_failed_) return;
  write_failed_ = true;
  log_.log("settings: localStorage refused \"" + name +
           "\"; until the page closes, what was set since it opened is kept in memory and wins over what is stored");
}

std::string LocalStorageSettings::get_text(std::string_view key) {
  if (!engine::valid_setting_key(key)) return {};
  if (!persistent_ || (write_failed_ && written_texts_.count(std::string(key)))) return memory_.get_text(key);
  const std::string name = storage_key("text." + std::string(key));
  bool found = false;
  std::string text =
      host_text([&](char* out, int size) { return vantrel_host_storage_get(name.c_str(), out, size); }, &found);
  return found ? text : memory_.get_text(key);
}

bool LocalStorageSettings::set_text(std::string_view key, std::string_view value) {
  if (!memory_.set_text(key, value)) return false;
  written_texts_.insert(std::string(key));
  if (!persistent_) return false;
  const std::string name = storage_key("text." + std::string(key));
  if (vantrel_host_storage_set(name.c_str(), std::string(value).c_str()) == 1) return true;
  refused(name);
  return false;
}

std::uint64_t LocalStorageSettings::outside_changes() {
  // Going through 32 unsigned bits keeps a count that wrapped to a negative int from being
  // sign-extended: -1 becomes 4294967295.
  return persistent_ ? static_cast<std::uint32_t>(vantrel_host_storage_changes()) : 0;
}

platform::DeviceLanguage BrowserDevice::language() {
  const std::string tag = host_text([](char* out, int size) { return vantrel_host_language_tag(out, size); });
  return platform::language_from_tag(tag);
}

void BrowserOs::open_url(std::string_view url) { vantrel_host_open_url(std::string(url).c_str()); }

void BrowserOs::quit() { vantrel_host_quit(); }

void BrowserOs::vibrate(int milliseconds) { vantrel_host_vibrate(milliseconds); }

void BrowserActivity::start_activity(const platform::IntentData& intent) {
  const std::string* text = intent.text();
  // Cleared before the checks, so that after a rejected intent delivery() reports Nothing instead
  // of the outcome of an earlier share.
  handed_on_ = false;
  if (intent.action != platform::kActionSend || intent.type != "text/plain" || !text) {
    log_.error("intent " + intent.action + " of type " + intent.type +
               " has no counterpart on the web; nothing is shared");
    return;
  }
  vantrel_host_share_text(text->c_str());
  handed_on_ = true;
}

platform::ShareDelivery BrowserActivity::delivery() const {
  if (!handed_on_) return platform::ShareDelivery::Nothing;
  switch (vantrel_host_share_delivery()) {
    case 3: return platform::ShareDelivery::Pending;
    case 2: return platform::ShareDelivery::ShareSheet;
    case 1: return platform::ShareDelivery::Clipboard;
    default: return platform::ShareDelivery::Nothing;
  }
}

std::string BrowserCaseFolding::comparison_form(std::string_view word, platform::CaseRules rules) const {
  // A word the ASCII routine can handle never crosses to the page.
  if (std::string ascii; platform::ascii_comparison_form(word, rules, ascii)) return ascii;
  const int turkic = rules == platform::CaseRules::Turkic ? 1 : 0;
  return host_text([&](char* out, int size) {
    return vantrel_host_comparison_form(word.data(), static_cast<int>(word.size()), turkic, out, size);
  });
}

}  // namespace vantrel::web
