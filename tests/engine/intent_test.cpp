// The intent bridge: the class constants have the mobile system's values, a send intent reaches
// the activity host, and a call the bridge does not know throws.

#include <gmock/gmock.h>

#include "platform/intent.h"

namespace vantrel::engine_test {
namespace {

using platform::BridgeError;
using platform::JavaClass;
using platform::JavaObject;
using Strings = std::vector<std::string>;

// The test owns this host and passes it to JavaObject::current_activity, so a started intent ends
// up here as a copy that can be read after the call. An empty list shows that nothing was
// launched.
class RecordingHost final : public platform::ActivityHost {
 public:
  std::vector<platform::IntentData> started;
  void start_activity(const platform::IntentData& intent) override { started.push_back(intent); }
};

TEST(IntentBridgeTest, TheIntentConstantsHaveTheSystemValues) {
  const JavaClass intent("android.content.Intent");
  EXPECT_EQ(intent.name(), "android.content.Intent");
  EXPECT_EQ(intent.get_static_string("ACTION_SEND"), "android.intent.action.SEND");
  EXPECT_EQ(intent.get_static_string("ACTION_VIEW"), "android.intent.action.VIEW");
  EXPECT_EQ(intent.get_static_string("EXTRA_TEXT"), "android.intent.extra.TEXT");
  EXPECT_EQ(intent.get_static_string("EXTRA_SUBJECT"), "android.intent.extra.SUBJECT");
}

TEST(IntentBridgeTest, ASendIntentStartedThroughTheCurrentActivityReachesTheHost) {
  RecordingHost host;
  const JavaClass intent_class("android.content.Intent");
  JavaObject intent("android.content.Intent");
  // The constant is read through the bridge here, while the checks below compare with literal
  // text, so a wrong constant value would fail this test as well.
  intent.call("setAction", Strings{intent_class.get_static_string("ACTION_SEND")});
  intent.call("setType", Strings{"text/plain"});
  // putExtra takes the key first and then the value. The key is the constant's value,
  // "android.intent.extra.TEXT", not its field name, and the lookup below uses that same value.
  intent.call("putExtra", Strings{intent_class.get_static_string("EXTRA_TEXT"), "Play with us"});
  JavaObject activity = JavaObject::current_activity(host);
  EXPECT_EQ(activity.class_name(), "android.app.Activity");
  activity.call("startActivity", intent);
  // The assertion ends the test when nothing arrived, because reading started[0] from an empty
  // vector is undefined behaviour.
  ASSERT_EQ(host.started.size(), 1u);
  EXPECT_EQ(host.started[0].action, "android.intent.action.SEND");
  EXPECT_EQ(host.started[0].type, "text/plain");
  EXPECT_EQ(host.started[0].extras.at("android.intent.extra.TEXT"), "Play with us");
}

TEST(IntentBridgeTest, UnknownClassesFieldsAndMethodsThrow) {
  RecordingHost host;
  // One extra letter is enough to be refused: a class name has to match in full, not just begin
  // like a known one.
  EXPECT_THROW(JavaClass("android.content.Intents"), BridgeError);
  EXPECT_THROW(JavaClass(""), BridgeError);
  EXPECT_THROW(JavaObject("java.lang.String"), BridgeError);
  // "ACTION_SENDTO" begins with the known "ACTION_SEND", and the next line differs from it only in
  // case, so field lookup has to be exact in both length and case.
  EXPECT_THROW(JavaClass("android.content.Intent").get_static_string("ACTION_SENDTO"), BridgeError);
  EXPECT_THROW(JavaClass("android.content.Intent").get_static_string("action_send"), BridgeError);

  JavaObject intent("android.content.Intent");
  EXPECT_THROW(intent.call("setData", Strings{"x"}), BridgeError);
  EXPECT_THROW(intent.call("setAction", Strings{}), BridgeError);  // wrong argument count
  EXPECT_THROW(intent.call("putExtra", Strings{"only one"}), BridgeError);
  EXPECT_THROW(intent.call("startActivity", intent), BridgeError);  // an intent starts nothing

  JavaObject activity = JavaObject::current_activity(host);
  // setAction works on an intent but not on an activity, just as startActivity was refused on an
  // intent above: the known methods depend on the object's class.
  EXPECT_THROW(activity.call("setAction", Strings{"x"}), BridgeError);
  EXPECT_THROW(activity.call("startActivity", activity), BridgeError);  // only an intent can be started
  EXPECT_THROW(activity.call("startActivityForResult", intent), BridgeError);
  // The refused calls must throw before anything reaches the host, so a failure leaves no
  // half-made start behind.
  EXPECT_TRUE(host.started.empty());
}

TEST(IntentBridgeTest, ErrorsNameWhatWasAskedFor) {
  try {
    JavaClass("android.content.Intent").get_static_string("EXTRA_STREAM");
    // Without this line a call that returned normally would skip the catch block and let the test
    // pass. The try block is used because the message itself has to be inspected.
    FAIL() << "no error";
  } catch (const BridgeError& e) {
    EXPECT_THAT(e.what(), ::testing::HasSubstr("EXTRA_STREAM"));
  }
}

}  // namespace
}  // namespace vantrel::engine_test
