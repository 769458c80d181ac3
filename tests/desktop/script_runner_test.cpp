// The window runs the headless driver's command language with the same meaning: the same script,
// run by both, prints the same answers. No window is needed for that.

#include <gtest/gtest.h>

#include <sstream>

#include "frontends/common/app_config.h"
#include "frontends/common/app_session.h"
#include "frontends/common/icu_case_folding.h"
#include "frontends/common/network_client.h"
#include "frontends/common/no_network.h"
#include "frontends/desktop/script_runner.h"
#include "frontends/headless/driver.h"
#include "support/recording_audio.h"

namespace vantrel::desktop {
namespace {

// Runs a script in the desktop's session; returns the status, with the answers in `out`.
int run_desktop_script(const std::string& script, std::string& out, std::string& err) {
  // The streams and services stand before the session and the runner that are given them, so they
  // are destroyed after both.
  std::ostringstream log_text, out_text, err_text;
  StreamLog log(log_text);
  DesktopOs os(log, "true");
  ClipboardShare share(log);
  frontends::NoNetwork http;
  testing::RecordingAudio audio;
  frontends::FixedDevice device(platform::DeviceLanguage::English, "1.1");
  frontends::IcuCaseFolding folding;
  frontends::SessionOptions options;
  // Seed, scene and the version 1.1 are repeated in run_headless_script and must stay equal there,
  // or the two games could differ and the answers with them.
  options.seed = 11;
  options.scene = "Play";
  frontends::AppSession session(frontends::game_app({}), options, {log, device, os, share, http, audio, folding});
  // EXPECT rather than ASSERT, which returns without a value and so cannot stand in a function
  // returning int.
  EXPECT_TRUE(session.launch());
  ScriptRunner runner(session, device, os, out_text, err_text, {});
  std::istringstream in(script);
  const int status = runner.run(in);
  out = out_text.str();
  err = err_text.str();
  return status;
}

// The same script through vantrel-headless's driver: only the answers, not its event lines.
std::string run_headless_script(const std::string& script) {
  std::ostringstream out, err;
  frontends::NoNetwork http;
  headless::DriverOptions options;
  options.seed = 11;
  options.version = "1.1";
  options.scene = "Play";
  headless::Driver driver(options, frontends::game_app({}), http, out, err);
  std::istringstream in(script);
  EXPECT_EQ(driver.run(in), 0) << err.str();
  std::istringstream lines(out.str());
  std::string answers, line;
  while (std::getline(lines, line)) {
    // The first word decides: a line such as text mitexto "4" is kept, one that begins with scene
    // or sound is dropped. Without a space, find gives npos and the whole line is the word. An
    // event word absent from this list would stay among the answers and break the comparison.
    const std::string word = line.substr(0, line.find(' '));
    if (word == "log" || word == "error" || word == "scene" || word == "sound" || word == "volume" || word == "open" ||
        word == "intent" || word == "quit") {
      continue;
    }
    answers += line + "\n";
  }
  return answers;
}

// mitexto is read before and after the touch, so both programs must agree on what the touch does
// to it. The language changes before the restart, and the last line reads a text after it.
constexpr const char* kScript = R"(# the whole command language
wait 1
current
slide OnValueChanged 4
text mitexto
touch 880 1150
text mitexto
tap NextScene_word
frame 0.5
wait 2
current
text number_player
visible button_flip_card
tap button_flip_card
wait 0.6
visible button_left_card
dump
back
visible text_back_button
lang de
restart
current
wait 0.5
text text_translate_play
)";

TEST(ScriptRunner, AnswersAsTheHeadlessDriverDoes) {
  std::string out, err;
  // Ends the test here on failure, since a script that stopped early has only part of its answers
  // to compare.
  ASSERT_EQ(run_desktop_script(kScript, out, err), 0) << err;
  EXPECT_EQ(out, run_headless_script(kScript));
  // And the answers say what happened.
  EXPECT_NE(out.find("text mitexto \"4\"\n"), std::string::npos) << out;
  EXPECT_NE(out.find("current Word\n"), std::string::npos) << out;
  EXPECT_NE(out.find("visible text_back_button yes\n"), std::string::npos) << out;
  // The German text shows that the language chosen with lang is in force after the restart.
  EXPECT_NE(out.find("text text_translate_play \"Anzahl der Spieler\"\n"), std::string::npos) << out;
}

TEST(ScriptRunner, StopsAtABadLineAndNamesIt) {
  const struct {
    const char* script;
    const char* says;
  } cases[] = {
      {"wait 0.1\nfly away\nwait 1\n", "script: line 2: unknown command \"fly\""},
      {"wait 1\ntap OnValueChanged\n", "script: line 2: object \"OnValueChanged\" has no button"},
      {"wait 1\n\n# nothing\nslide mitexto 3\n", "script: line 4: object \"mitexto\" has no slider"},
      {"text no_such_object\n", "script: line 1: no object named \"no_such_object\""},
      {"wait -1\n", "script: line 1: a time cannot be negative"},
  };
  for (const auto& c : cases) {
    std::string out, err;
    // A bad line gives status 2, a script that runs through gives 0.
    EXPECT_EQ(run_desktop_script(c.script, out, err), 2) << c.script;
    EXPECT_NE(err.find(c.says), std::string::npos) << err;
  }
}

}  // namespace
}  // namespace vantrel::desktop
