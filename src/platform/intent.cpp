/*
 * Imitates the mobile intent classes with string comparisons. A caller reads constants from the
 * class handle, fills an intent through named calls, and passes it to the current activity, which
 * forwards the collected data to the front end's host. Any class, field, method or argument count
 * outside the known set ends in a BridgeError.
 */
#include "platform/intent.h"

namespace vantrel::platform {
namespace {

// The constants of the intent class, with the values the mobile system gives them.
struct StaticString {
  std::string_view field;
  std::string_view value;
};
constexpr StaticString kIntentStatics[] = {
    {"ACTION_SEND", kActionSend},
    {"ACTION_VIEW", "android.intent.action.VIEW"},
    {"EXTRA_TEXT", kExtraText},
    {"EXTRA_SUBJECT", "android.intent.extra.SUBJECT"},
};

// Runs before the arguments are indexed, so a short list throws instead of being read past its
// end.
void expect_args(std::string_view method, const std::vector<std::string>& args, std::size_t count) {
  if (args.size() != count) {
    throw BridgeError("method " + std::string(method) + " takes " + std::to_string(count) +
                      " string argument(s), got " + std::to_string(args.size()));
  }
}

}  // namespace

JavaClass::JavaClass(std::string_view name) : name_(name) {
  if (name_ != kIntentClass) throw BridgeError("unknown class " + name_);
}

std::string JavaClass::get_static_string(std::string_view field) const {
  for (const StaticString& s : kIntentStatics) {
    if (s.field == field) return std::string(s.value);
  }
  throw BridgeError("class " + name_ + " has no static field " + std::string(field));
}

JavaObject::JavaObject(std::string_view class_name) : class_name_(class_name) {
  if (class_name_ != kIntentClass) throw BridgeError("cannot create an object of class " + class_name_);
}

JavaObject JavaObject::current_activity(ActivityHost& host) {
  // The public constructor accepts only the intent class, so the activity is built as an intent
  // and then renamed. The host is kept as a plain pointer and must outlive the activity.
  JavaObject activity(kIntentClass);
  activity.class_name_ = std::string(kActivityClass);
  activity.host_ = &host;
  return activity;
}

void JavaObject::call(std::string_view method, const std::vector<std::string>& args) {
  if (class_name_ == kIntentClass) {
    if (method == "setAction") {
      expect_args(method, args, 1);
      intent_.action = args[0];
      return;
    }
    if (method == "setType") {
      expect_args(method, args, 1);
      intent_.type = args[0];
      return;
    }
    if (method == "putExtra") {
      expect_args(method, args, 2);
      // Setting the same key again replaces the earlier value.
      intent_.extras[args[0]] = args[1];
      return;
    }
  }
  throw BridgeError("class " + class_name_ + " has no method " + std::string(method) + " taking strings");
}

void JavaObject::call(std::string_view method, const JavaObject& arg) {
  if (class_name_ == kActivityClass && method == "startActivity" && arg.class_name_ == kIntentClass) {
    // The host is set here, since only current_activity gives an object the activity class name.
    host_->start_activity(arg.intent_);
    return;
  }
  throw BridgeError("class " + class_name_ + " has no method " + std::string(method) + " taking " + arg.class_name_);
}

}  // namespace vantrel::platform
