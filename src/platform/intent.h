#pragma once

// A small bridge shaped like the mobile system's intent interface: a class handle with static
// string constants, intent objects whose methods are called by name, and the current activity
// that starts an intent. Front ends receive started intents through an ActivityHost and turn them
// into their own way of sharing. A call the bridge does not know throws BridgeError.

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel::platform {

class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The values the mobile system gives the intent constants that front ends read back.
inline constexpr std::string_view kActionSend = "android.intent.action.SEND";
inline constexpr std::string_view kExtraText = "android.intent.extra.TEXT";

// What a started intent carries.
struct IntentData {
  std::string action;
  std::string type;
  std::map<std::string, std::string> extras;

  // The text extra, or nullptr when there is none.
  const std::string* text() const {
    const auto it = extras.find(std::string(kExtraText));
    return it == extras.end() ? nullptr : &it->second;
  }
};

// How a front end hands a shared text on: to the system's share sheet, to the clipboard where
// there is none, or nowhere at all; Pending while it waits to learn which (a browser's share
// sheet and clipboard answer later).
enum class ShareDelivery { ShareSheet, Clipboard, Nothing, Pending };

class ActivityHost {
 public:
  virtual ~ActivityHost() = default;
  virtual void start_activity(const IntentData& intent) = 0;
  // Where the last started intent went, so that a copy to the clipboard can be confirmed on screen.
  virtual ShareDelivery delivery() const { return ShareDelivery::ShareSheet; }
};

class JavaObject;

// A handle on a class of the bridge, e.g. "android.content.Intent".
class JavaClass {
 public:
  explicit JavaClass(std::string_view name);
  const std::string& name() const { return name_; }
  std::string get_static_string(std::string_view field) const;

 private:
  std::string name_;
};

// An object of the bridge: a new intent, or the current activity.
class JavaObject {
 public:
  // Creates an object of the class through its constructor without arguments.
  explicit JavaObject(std::string_view class_name);
  static JavaObject current_activity(ActivityHost& host);

  const std::string& class_name() const { return class_name_; }
  void call(std::string_view method, const std::vector<std::string>& args);
  void call(std::string_view method, const JavaObject& arg);
  const IntentData& intent() const { return intent_; }

 private:
  std::string class_name_;
  IntentData intent_;
  ActivityHost* host_ = nullptr;
};

inline constexpr std::string_view kIntentClass = "android.content.Intent";
inline constexpr std::string_view kActivityClass = "android.app.Activity";

}  // namespace vantrel::platform
