// The driver's output: one event a line as it happens, flushed line by line, and the queries.

#include <gmock/gmock.h>

#include <algorithm>
#include <streambuf>

#include "frontends/common/no_network.h"
#include "test_app.h"

namespace vantrel::headless_test {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;

// Printed while the driver is constructed, before any script runs, so it comes first in the
// expected outputs. Without a settings file a new driver starts with an empty store, hence "visits
// 1".
constexpr const char* kLaunch = "scene Home\nlog visits 1 marked 0\n";

// The output is compared as a whole, so the order of events and the absence of extra ones are
// checked too. "tap Go" has to come last, because Away has none of the buttons used before it. In
// the shared text the quotes, the line break and the invisible U+200B are printed as escapes,
// which keeps the event on one line, while the Cyrillic letters are printed as they are.
TEST(DriverEventsTest, EveryKindOfEventIsPrintedAsItHappens) {
  DriverRun run;
  const int status = run.run(
      "tap Log\n"
      "tap Error\n"
      "tap Play\n"
      "tap Stop\n"
      "tap Stop\n"  // not playing: nothing to report
      "tap Mute\n"
      "tap Mute\n"  // unchanged: nothing to report
      "tap Open\n"
      "tap Share\n"
      "tap Buzz\n"
      "back\n"
      "tap Go\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(run.out.str(),
            std::string(kLaunch) +
                "log hello log\n"
                "error bad thing\n"
                "sound beep play\n"
                "sound beep stop\n"
                "volume 0\n"
                "open https://example.org/rules\n"
                "intent android.intent.action.SEND text/plain \"Join \\\"us\\\"\\n\\u200B\u0418\u0433\u0440\u0430\"\n"
                "vibrate 250\n"
                "log back\n"
                "scene Away\n");
  EXPECT_EQ(run.err.str(), "");
}

TEST(DriverEventsTest, QuitIsPrintedAndEndsTheRunWithStatusZero) {
  DriverRun run;
  // Had the run gone on, "tap Log" would have printed a line and "nonsense" would have given
  // status 2.
  EXPECT_EQ(run.run("tap Quit\ntap Log\nnonsense\n"), 0);
  EXPECT_EQ(run.out.str(), std::string(kLaunch) + "quit\n");
  EXPECT_EQ(run.err.str(), "");
}

TEST(DriverEventsTest, QueriesPrintTheSceneAndItsObjects) {
  DriverRun run;
  // The slider takes whole numbers, so 7.6 becomes 8 and logs once, and the following 8 changes
  // nothing. A touch on an empty place is no error, unlike a tap on a name that is not there.
  EXPECT_EQ(run.run("current\n"
                    "visible greeting\n"
                    "visible secret\n"
                    "text greeting\n"
                    "text secret\n"  // a hidden label can still be read
                    "slide count 7.6\n"
                    "slide count 8\n"  // unchanged
                    "wait 0.3\n"  // a pointer press right after a screen appears is not taken
                    "touch 100 340\n"  // the Log button
                    "touch 1000 1900\n"),  // nothing there
            0);
  EXPECT_EQ(run.out.str(), std::string(kLaunch) +
                               "current Home\n"
                               "visible greeting yes\n"
                               "visible secret no\n"
                               "text greeting \"Hello \\\"you\\\"\"\n"
                               "text secret \"hidden text\"\n"
                               "log count 8\n"
                               "log hello log\n");
}

TEST(DriverEventsTest, DumpListsTheShownObjectsInTreeOrder) {
  DriverRun run;
  EXPECT_EQ(run.run("dump\n"), 0);
  // The order is that of creation in build_home, with the child "beep" straight after its parent.
  // "quiet" is listed although its drawing is off, since that does not hide an object. The
  // inactive "secret" and "secret_slider" are left out.
  EXPECT_EQ(run.out.str(), std::string(kLaunch) +
                               "greeting text=\"Hello \\\"you\\\"\" drawn=yes\n"
                               "quiet text=\"shh\" drawn=no\n"
                               "console\nbeep\n"
                               "Log\nError\nPlay\nStop\nMute\nOpen\nShare\nQuit\nGo\nMark\nLang\nBuzz\n"
                               "count\nplain\n");
}

TEST(DriverEventsTest, TheDeviceLanguageFollowsTheOptionAndTheLangCommand) {
  headless::DriverOptions options;
  options.lang = "ru";
  DriverRun run(options);
  // The lang command prints nothing itself; the next tap on Lang shows its effect, without a
  // restart. Region and encoding are accepted: zh-TW gives zh-Hant and pt_BR.UTF-8 gives pt, while
  // pl gives "other".
  EXPECT_EQ(run.run("tap Lang\nlang zh-TW\ntap Lang\nlang pl\ntap Lang\nlang pt_BR.UTF-8\ntap Lang\n"), 0);
  EXPECT_EQ(run.out.str(), std::string(kLaunch) + "log lang ru\nlog lang zh-Hant\nlog lang other\nlog lang pt\n");
}

TEST(DriverEventsTest, TheSceneOptionChoosesTheFirstScene) {
  headless::DriverOptions options;
  options.scene = "Away";
  DriverRun run(options);
  EXPECT_EQ(run.driver.engine().current_name(), "Away");
  EXPECT_EQ(run.run("tap Back\n"), 0);
  // The visit is logged by the Console, which only Home has, so it is still number 1 when Back
  // leads there.
  EXPECT_EQ(run.out.str(), "scene Away\n" + std::string(kLaunch));
}

TEST(DriverEventsTest, AnUnknownFirstSceneIsAnErrorEventAndNoScene) {
  headless::DriverOptions options;
  // Scene names are case-sensitive: the scene is registered as "Home".
  options.scene = "home";
  DriverRun run(options);
  EXPECT_EQ(run.driver.engine().current_name(), "");
  // The message is an event in the normal output, and the driver exists with an empty scene name.
  EXPECT_THAT(run.out.str(), HasSubstr("error no scene named \"home\""));
}

// Records where the stream was flushed, to check that every line was flushed as it ended.
class FlushRecorder final : public std::streambuf {
 public:
  std::string text;
  // The length of the text at each flush. A line whose line break is at index n was flushed as it
  // ended if n + 1 is in this list.
  std::vector<std::size_t> flushed_at;

 protected:
  // The buffer sets up no storage of its own, so single characters arrive here. The result must
  // differ from eof, or the stream would take the write as failed.
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) text.push_back(traits_type::to_char_type(c));
    return traits_type::not_eof(c);
  }
  // Longer pieces arrive here and go into the same text, which keeps them in order with the single
  // characters.
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    text.append(s, static_cast<std::size_t>(n));
    return n;
  }
  // Called when the stream is flushed; 0 reports success.
  int sync() override {
    flushed_at.push_back(text.size());
    return 0;
  }
};

TEST(DriverEventsTest, EveryOutputLineIsFlushedAsItEnds) {
  FlushRecorder out_buffer, err_buffer;
  std::ostream out(&out_buffer), err(&err_buffer);
  frontends::NoNetwork network;
  // Built directly, since DriverRun writes to string streams that do not record flushes. The
  // buffers, streams and network are declared earlier and so outlive the driver.
  headless::Driver driver({}, test_app(), network, out, err);
  std::istringstream script("tap Log\ncurrent\ndump\ntap Go\ntap Log\n");
  // The last command fails because Log is not in Away, which gives the error stream a line to
  // check.
  EXPECT_EQ(driver.run(script), 2);
  for (FlushRecorder* buffer : {&out_buffer, &err_buffer}) {
    // With no text the loop below would pass without having checked anything.
    ASSERT_FALSE(buffer->text.empty());
    // For example, "scene Home" has its line break at index 10, so a flush at length 11 must have
    // been recorded.
    for (std::size_t end = buffer->text.find('\n'); end != std::string::npos; end = buffer->text.find('\n', end + 1)) {
      EXPECT_NE(std::find(buffer->flushed_at.begin(), buffer->flushed_at.end(), end + 1), buffer->flushed_at.end())
          << "not flushed after: " << buffer->text.substr(0, end);
    }
  }
  EXPECT_THAT(err_buffer.text, EndsWith("\n"));
}

}  // namespace
}  // namespace vantrel::headless_test
