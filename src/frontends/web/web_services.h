#pragma once

// The device services of the page: the debug log on the browser console, settings in
// localStorage (in memory where the browser refuses it), the browser's language, addresses opened
// in a new tab, the share intent through the Web Share API or the clipboard, and quitting.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "engine/settings.h"
#include "platform/case_folding.h"
#include "platform/debug_log.h"
#include "platform/device.h"
#include "platform/intent.h"
#include "platform/os.h"
#include "platform/settings_store.h"

namespace vantrel::web {

// A text the page hands over through a buffer: read(out, size) returns its length, or -1 when
// there is none; a longer text is read again with a buffer large enough.
std::string host_text(const std::function<int(char*, int)>& read, bool* found = nullptr);

class ConsoleLog final : public platform::DebugLog {
 public:
  void log(std::string_view line) override;
  void error(std::string_view line) override;
};

// Each key is stored as "vantrel.KEY" with the decimal value, a text as "vantrel.text.KEY" with
// the text itself (one setItem replaces it whole). Storage that can be read is read even when it
// cannot be written (a full origin). Values also live in memory, so a failed write (storage
// full, storage refused) loses nothing before the page closes: from the first failed write on,
// a value or text set during this visit is read from memory, not from storage. A write that was
// not kept returns false, as the desktop's unwritable settings file does, so that a player is
// told what will be gone after a reload.
class LocalStorageSettings final : public platform::SettingsStore {
 public:
  explicit LocalStorageSettings(platform::DebugLog& log);
  int get_int(std::string_view key) override;
  bool set_int(std::string_view key, int value) override;
  std::string get_text(std::string_view key) override;
  bool set_text(std::string_view key, std::string_view value) override;
  // An edit (the own words' additions and removals) is the base class's: the text is read from
  // localStorage again just before it is written, since another tab may have changed it.
  // Counts the page's `storage` events: another tab changed what is stored.
  std::uint64_t outside_changes() override;

 private:
  platform::DebugLog& log_;
  engine::MemorySettings memory_;
  bool persistent_;
  // Says once that a write failed; from then on memory wins for what this visit set.
  void refused(const std::string& name);

  bool write_failed_ = false;
  std::set<std::string> written_;  // the keys set during this visit
  std::set<std::string> written_texts_;
};

class BrowserDevice final : public platform::Device {
 public:
  explicit BrowserDevice(std::string version) : version_(std::move(version)) {}
  // The "lang" query parameter, else the browser's first preferred language, read at every call
  // so that a change of the browser's language applies at the next scene.
  platform::DeviceLanguage language() override;
  std::string installed_version() override { return version_; }

 private:
  std::string version_;
};

class BrowserOs final : public platform::Os {
 public:
  void open_url(std::string_view url) override;
  void quit() override;
  void vibrate(int milliseconds) override;
};

// A plain-text send intent becomes a share of its text; anything else is logged and dropped.
class BrowserActivity final : public platform::ActivityHost {
 public:
  explicit BrowserActivity(platform::DebugLog& log) : log_(log) {}
  void start_activity(const platform::IntentData& intent) override;
  platform::ShareDelivery delivery() const override;

 private:
  platform::DebugLog& log_;
  bool handed_on_ = false;  // the last intent went to the browser, which says where it went
};

// Words compared by the browser's normalize() and case mappings (device.js), which the page has
// anyway: ICU compiled into the module would bring its code and tables to every visit.
class BrowserCaseFolding final : public platform::CaseFolding {
 public:
  std::string comparison_form(std::string_view word, platform::CaseRules rules) const override;
};

}  // namespace vantrel::web
