// The share button of the home screen: the invitation of each language as a plain-text send
// intent, nothing for a language outside the table, and a bridge that fails.

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "app_fixture.h"
#include "expected_texts.h"
#include "platform/device_language.h"

namespace vantrel::testing {
namespace {

// The position of a tag is its row in kExpectedInvitations, from 0 for "en" to 11 for "ca". Row
// 12, Simplified Chinese, is covered by the test of the Chinese tags.
constexpr std::string_view kTags[] = {"en", "es", "de", "it", "fr", "ru", "ro", "tr", "uk", "pt", "zh", "ca"};
constexpr std::string_view kUnsupported[] = {"pl", "ja", "und"};
// What Chinese devices and browsers really report.
constexpr std::string_view kTraditionalTags[] = {"zh-TW", "zh-HK", "zh-Hant", "zh_TW.UTF-8", "zh"};
constexpr std::string_view kSimplifiedTags[] = {"zh-CN", "zh-SG", "zh-Hans", "zh_CN.UTF-8"};
constexpr std::string_view kStore = "https://store.test/apps/details?id=com.Brennavik.TheVantrel";

// Building the whole map lets a comparison fail on an additional extra as well as on a wrong text.
std::map<std::string, std::string> text_extra(const std::string& text) { return {{"android.intent.extra.TEXT", text}}; }

// The store address is put into the configuration before any launch. Tests then call open_home,
// press "shareText" and read what the fake activity recorded in app.activity.intents, which is
// kept from one launch to the next until a test clears it.
class ShareTest : public ::testing::Test {
 protected:
  void SetUp() override { app.config.addresses.store = std::string(kStore); }
  // The home screen in that language, ready for presses.
  void open_home(std::string_view tag) {
    // The device language is set before the launch, so the home screen's own texts are in that
    // language too. The frame lets the scene settle, and the check that follows makes sure
    // "black_image_internet" is not up when a test starts pressing.
    app.device.language_value = platform::language_from_tag(tag);
    app.launch("Main");
    app.frame();
    ASSERT_FALSE(app.shown("black_image_internet"));
  }
  App app;
};

TEST_F(ShareTest, EachLanguageSendsItsInvitationWithTheStoreAddress) {
  for (std::size_t row = 0; row < std::size(kTags); ++row) {
    SCOPED_TRACE(kTags[row]);
    open_home(kTags[row]);
    app.activity.intents.clear();
    ASSERT_TRUE(app.tap("shareText"));
    ASSERT_EQ(app.activity.intents.size(), 1u);
    const platform::IntentData& intent = app.activity.intents[0];
    const ExpectedInvitation& text = kExpectedInvitations[row];
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    EXPECT_EQ(intent.extras, text_extra(std::string(text.before) + std::string(kStore) + std::string(text.after)));
    EXPECT_EQ(app.scene(), "Main");
  }
}

// Only the end of each message is compared, which pins down the text that follows the address:
// German closes with "/ herunter.", while English and Catalan end with the address itself.
TEST_F(ShareTest, TextsAfterTheAddress) {
  const std::string store(kStore);
  struct Case {
    std::string_view tag;
    std::string expected_end;
  };
  for (const Case& c :
       {Case{"de", store + "/ herunter."}, Case{"tr", store + " adresinden indirin"}, Case{"zh", store + " 下載吧"},
        Case{"zh-Hans", store + " 下载吧"}, Case{"en", store}, Case{"ca", store}}) {
    SCOPED_TRACE(c.tag);
    open_home(c.tag);
    ASSERT_TRUE(app.tap("shareText"));
    ASSERT_FALSE(app.activity.intents.empty());
    // Nothing is cleared between the cases, so the newest intent is the last one. A missing extra
    // would read as an empty string and stop at the length check, which also keeps the subtraction
    // below from wrapping around.
    const std::string& sent = app.activity.intents.back().extras["android.intent.extra.TEXT"];
    ASSERT_GE(sent.size(), c.expected_end.size());
    EXPECT_EQ(sent.substr(sent.size() - c.expected_end.size()), c.expected_end);
    // First and last occurrence coincide only when the address appears once; that it appears at
    // all follows from the ending just checked.
    EXPECT_EQ(sent.find(store), sent.rfind(store)) << "the address appears more than once";
  }
}

TEST_F(ShareTest, EveryChineseTagSendsTheInvitationOfItsScript) {
  struct Script {
    std::span<const std::string_view> tags;
    std::size_t row;
  };
  // Both scripts go through the same steps and differ only in the expected row, 10 for Traditional
  // and 12 for Simplified.
  for (const Script& script : {Script{kTraditionalTags, 10}, Script{kSimplifiedTags, 12}}) {
    const std::string expected = std::string(kExpectedInvitations[script.row].before) + std::string(kStore) +
                                 std::string(kExpectedInvitations[script.row].after);
    for (const std::string_view tag : script.tags) {
      SCOPED_TRACE(tag);
      app.activity.intents.clear();
      open_home(tag);
      ASSERT_TRUE(app.tap("shareText"));
      ASSERT_EQ(app.activity.intents.size(), 1u);
      EXPECT_EQ(app.activity.intents[0].extras, text_extra(expected));
    }
  }
}

TEST_F(ShareTest, UnsupportedLanguagesSendNothingAndLogNothing) {
  for (const std::string_view tag : kUnsupported) {
    SCOPED_TRACE(tag);
    open_home(tag);
    // Counted after the launch, so lines logged while the scene loads do not matter and only the
    // press is measured.
    const std::size_t lines = app.log.lines.size();
    ASSERT_TRUE(app.tap("shareText"));
    EXPECT_TRUE(app.activity.intents.empty());
    EXPECT_EQ(app.log.lines.size(), lines);
    EXPECT_EQ(app.scene(), "Main");
  }
}

TEST_F(ShareTest, TheBuiltInStoreAddressIsTheOneSent) {
  // Drops the address given in SetUp, so the default of shell::Addresses applies. This has to
  // happen before the launch in open_home.
  app.config = {};
  open_home("en");
  ASSERT_TRUE(app.tap("shareText"));
  ASSERT_EQ(app.activity.intents.size(), 1u);
  EXPECT_EQ(app.activity.intents[0].extras,
            text_extra(std::string(kExpectedInvitations[0].before) + shell::Addresses{}.store));
}

TEST_F(ShareTest, TwoPressesStartTwoIntents) {
  open_home("es");
  ASSERT_TRUE(app.tap("shareText"));
  ASSERT_TRUE(app.tap("shareText"));
  ASSERT_EQ(app.activity.intents.size(), 2u);
  EXPECT_EQ(app.activity.intents[0].extras, app.activity.intents[1].extras);
  EXPECT_EQ(app.activity.intents[1].action, "android.intent.action.SEND");
}

// The scene is not loaded again between the presses, so the second invitation proves that the
// language is read at each press. Neither French (row 4) nor Ukrainian (row 8) has text after the
// address.
TEST_F(ShareTest, LanguageChangedBetweenPressesShowsOnTheSecond) {
  open_home("fr");
  ASSERT_TRUE(app.tap("shareText"));
  app.device.language_value = DeviceLanguage::Ukrainian;
  ASSERT_TRUE(app.tap("shareText"));
  ASSERT_EQ(app.activity.intents.size(), 2u);
  EXPECT_EQ(app.activity.intents[0].extras,
            text_extra(std::string(kExpectedInvitations[4].before) + std::string(kStore)));
  EXPECT_EQ(app.activity.intents[1].extras,
            text_extra(std::string(kExpectedInvitations[8].before) + std::string(kStore)));
}

TEST_F(ShareTest, EveryMatchingRowSendsWhenTheAnswerChangesDuringOnePress) {
  open_home("en");
  // Reset after the launch, which asks for the language as well, so that the count covers this
  // press alone.
  app.device.language_queries = 0;
  // The press asks once per row and does not stop at a match. Question 0 meets the English row and
  // gets English; from then on the answer is Catalan, which matches nothing until question 11
  // meets row 11. That makes thirteen questions and two intents, in row order.
  app.device.answer = [](int query) { return query == 0 ? DeviceLanguage::English : DeviceLanguage::Catalan; };
  ASSERT_TRUE(app.tap("shareText"));
  EXPECT_EQ(app.device.language_queries, 13);
  ASSERT_EQ(app.activity.intents.size(), 2u);
  EXPECT_EQ(app.activity.intents[0].extras,
            text_extra(std::string(kExpectedInvitations[0].before) + std::string(kStore)));
  EXPECT_EQ(app.activity.intents[1].extras,
            text_extra(std::string(kExpectedInvitations[11].before) + std::string(kStore)));
}

TEST_F(ShareTest, AFailingBridgeEndsThePressAndTheNextPressWorks) {
  open_home("it");
  app.activity.fail = true;
  // The tap still counts as delivered: the failure stays inside the press, records no intent and
  // leaves the scene running.
  ASSERT_TRUE(app.tap("shareText"));
  EXPECT_TRUE(app.activity.intents.empty());
  EXPECT_EQ(app.scene(), "Main");
  app.frames(3);
  app.activity.fail = false;
  ASSERT_TRUE(app.tap("shareText"));
  ASSERT_EQ(app.activity.intents.size(), 1u);
  EXPECT_EQ(app.activity.intents[0].extras,
            text_extra(std::string(kExpectedInvitations[3].before) + std::string(kStore)));
}

}  // namespace
}  // namespace vantrel::testing

namespace vantrel::testing {
namespace {

// Where there is no share sheet the invitation is copied; the home screen says so for a moment.
TEST_F(ShareTest, ACopyToTheClipboardIsConfirmedInTheDeviceLanguage) {
  struct Case {
    platform::ShareDelivery delivery;
    std::string_view tag;
    std::string_view expected;  // empty: no notice
  };
  const Case cases[] = {
      {platform::ShareDelivery::Clipboard, "en", "Invitation copied to the clipboard"},
      {platform::ShareDelivery::Clipboard, "de", "Einladung in die Zwischenablage kopiert"},
      {platform::ShareDelivery::Clipboard, "zh-TW", "邀請已複製到剪貼簿"},
      {platform::ShareDelivery::ShareSheet, "en", ""},  // the share sheet speaks for itself
      {platform::ShareDelivery::Nothing, "en", ""},  // nothing was copied
      {platform::ShareDelivery::Clipboard, "pl", ""},  // no invitation is sent at all
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.expected.empty() ? " without a notice" : " with a notice"));
    // Set before the press, because the notice depends on where the fake activity says the
    // invitation went.
    app.activity.delivers_to = c.delivery;
    open_home(c.tag);
    // Each case launches the scene anew, and the notice has to start hidden even after a case that
    // showed it.
    EXPECT_FALSE(app.shown("share_notice"));
    ASSERT_TRUE(app.tap("shareText"));
    EXPECT_EQ(app.shown("share_notice"), !c.expected.empty());
    if (c.expected.empty()) continue;
    EXPECT_EQ(app.text("share_notice_text"), c.expected);
    // The two steps bracket the notice's life: still visible after 2.0, gone by 2.6 in total.
    app.frame(2.0f);
    EXPECT_TRUE(app.shown("share_notice"));
    app.frame(0.6f);
    EXPECT_FALSE(app.shown("share_notice")) << "the notice goes after a moment";
  }
}

// A front end that learns later where the invitation went (a browser's clipboard answers after
// the press): the notice waits for the answer, and shows only for a copy.
TEST_F(ShareTest, ACopyConfirmedLaterIsConfirmedThen) {
  for (const platform::ShareDelivery answer :
       {platform::ShareDelivery::Clipboard, platform::ShareDelivery::Nothing, platform::ShareDelivery::ShareSheet}) {
    SCOPED_TRACE(static_cast<int>(answer));
    // Pending means that the press ends without a known outcome, so the scene has to keep asking
    // in later frames.
    app.activity.delivers_to = platform::ShareDelivery::Pending;
    open_home("en");
    ASSERT_TRUE(app.tap("shareText"));
    app.frame(0.5f);
    EXPECT_FALSE(app.shown("share_notice")) << "confirmed before the answer";
    // Changed without another press, so a notice in the next frame can only come from the scene
    // asking again.
    app.activity.delivers_to = answer;
    app.frame(0.1f);
    EXPECT_EQ(app.shown("share_notice"), answer == platform::ShareDelivery::Clipboard);
  }
}

TEST_F(ShareTest, AFailedShareConfirmsNothing) {
  // With Clipboard set, a successful press would show the notice, so its absence is due to the
  // failure alone.
  app.activity.delivers_to = platform::ShareDelivery::Clipboard;
  app.activity.fail = true;
  open_home("en");
  ASSERT_TRUE(app.tap("shareText"));
  EXPECT_FALSE(app.shown("share_notice"));
}

}  // namespace
}  // namespace vantrel::testing
