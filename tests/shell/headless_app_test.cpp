// A few runs of the vantrel-headless program itself, with the version file and the probe on a
// local server: the scenes it walks through, the music choice across restarts, the update
// screen, the share intent and the links.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "shell/links.h"
#include "support/local_http_server.h"

namespace vantrel::testing {
namespace {

// What a program run printed, its error output included, and how it ended. The lines keep their
// order, so tests can compare whole sequences of them.
struct Output {
  std::vector<std::string> lines;
  // Stays -1 while the program runs, when it could not be started, and when it did not end by a
  // normal exit.
  int status = -1;

  // Matches a whole line, so "current Main" is not found in a longer line that contains it.
  bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  std::vector<std::string> starting_with(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& l : lines) {
      if (l.starts_with(prefix)) out.push_back(l);
    }
    return out;
  }
};

// Wraps an argument in single quotes for the shell. An apostrophe closes the quotes, adds an
// escaped one and opens them again: it's becomes 'it'\''s'.
std::string quoted(const std::string& arg) {
  std::string out = "'";
  for (const char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// The program reading its commands from a pipe, its output going to a file.
class Session {
 public:
  Session(const std::string& command, std::filesystem::path output) : output_(std::move(output)) {
    // The shell started by popen applies the redirections, and errors land in the same file as the
    // normal output. The path comes from output_ because the parameter has already been moved
    // from.
    pipe_ = ::popen((command + " - >" + quoted(output_.string()) + " 2>&1").c_str(), "w");
    if (!pipe_) ADD_FAILURE() << "cannot run " << command;
  }
  // Waits for the program even when a test leaves early. After an explicit finish() the pipe is
  // null and nothing is closed twice.
  ~Session() { finish(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  void send(const std::string& commands) {
    if (!pipe_) return;
    std::fputs(commands.c_str(), pipe_);
    // Without the flush the commands could sit in this process's buffer until the pipe closes, and
    // a test that polls output() while the program runs would wait for an answer to commands never
    // delivered.
    std::fflush(pipe_);
  }
  // What the program printed so far.
  Output output() const {
    // Reads the file from its start on each call, so lines seen before come back again. While the
    // program is still writing, the last line may be cut short.
    Output result;
    std::ifstream in(output_);
    for (std::string line; std::getline(in, line);) result.lines.push_back(line);
    result.status = status_;
    return result;
  }
  // Ends the input and waits for the program to end.
  Output finish() {
    if (pipe_) {
      // Closing the pipe is what ends the program's input; pclose then blocks until the program is
      // gone, so the output read below is complete.
      const int status = ::pclose(pipe_);
      pipe_ = nullptr;
      // pclose gives a wait status, not an exit code. The code is unpacked only after a normal
      // exit; anything else, a failed pclose included, becomes -1.
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return output();
  }

 private:
  std::filesystem::path output_;
  FILE* pipe_ = nullptr;
  int status_ = -1;
};

// Gives each test a local server, a folder of its own and ways to run the program. Sessions are
// locals of the test bodies, so their programs have ended before TearDown removes the folder they
// write to.
class HeadlessApp : public ::testing::Test {
 protected:
  void SetUp() override {
    // A program that has quit closes its end of the pipe; writing on must not end the test.
    std::signal(SIGPIPE, SIG_IGN);
    // The same version that start() passes with --version, so a test stays clear of the update
    // screen unless it changes this route.
    server.set_route("/version", {.body = "1.1\n"});
    server.set_route("/probe", {.body = "ok"});
    // The process id and the test name keep apart the folders of tests that run at the same time.
    const std::string stem = "vantrel_headless_" + std::to_string(::getpid()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    dir = std::filesystem::temp_directory_path() / stem;
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  // The program with a fixed seed and, unless other addresses are given, the server's addresses.
  Session start(const std::vector<std::string>& options = {}, const std::string& environment = {}) {
    // The environment goes in front unquoted, because the shell has to read it as assignments or
    // as an env command. Callers quote the values themselves and end the text with a space.
    std::string command = environment + quoted(VANTREL_HEADLESS_PATH) + " --seed 1 --version 1.1";
    // With an environment given, the server's addresses are left off, since on the command line
    // they would win over the variables under test.
    if (environment.empty()) {
      command += " --version-url " + quoted(server.url("/version")) + " --probe-url " + quoted(server.url("/probe"));
    }
    for (const std::string& option : options) command += " " + quoted(option);
    // A number per run keeps a second session in the same test from overwriting the first one's
    // output. Session cannot be copied; it is built directly in the caller's variable.
    return Session(command, dir / ("output" + std::to_string(++runs_) + ".txt"));
  }
  Output run(const std::string& script, const std::vector<std::string>& options = {}) {
    Session session = start(options);
    session.send(script);
    return session.finish();
  }

  LocalHttpServer server;
  std::filesystem::path dir;

 private:
  int runs_ = 0;
};

// Frames for the probe: whether it has answered by then or not, a successful one changes nothing.
constexpr const char* kSettle = "wait 0.2\n";

TEST_F(HeadlessApp, WalksThroughTheScenes) {
  const Output r = run(std::string(kSettle) +
                       "tap NextScene_Play\n"
                       "tap NextScene_word\n"
                       "wait 1\n"
                       "back\n"
                       "back\n"
                       "tap NextScene_info\n"
                       "tap NextScene_credits\n"
                       "back\n"
                       "back\n"
                       "tap NextScene_credits\n"
                       "tap NextScene_Home\n"
                       "back\n");
  EXPECT_EQ(r.status, 0);
  // The two backs after Word yield a single scene line, Main. Credits opened from Information goes
  // back to Information, while its Home button leads to Main.
  EXPECT_EQ(
      r.starting_with("scene "),
      (std::vector<std::string>{"scene Main", "scene Play", "scene Word", "scene Main", "scene Information",
                                "scene Credits", "scene Information", "scene Main", "scene Credits", "scene Main"}));
  ASSERT_FALSE(r.lines.empty());
  // The last back is pressed on Main, where it ends the program instead of loading a scene.
  EXPECT_EQ(r.lines.back(), "quit");
  EXPECT_TRUE(r.starting_with("error ").empty());
}

TEST_F(HeadlessApp, TheMusicChoiceSurvivesRestartAndANewProcess) {
  const std::string settings = (dir / "settings.txt").string();
  const Output first = run(std::string(kSettle) +
                               "tap button_audio_on\n"
                               "restart\n"
                               "visible button_audio_on\n"
                               "visible button_audio_off\n",
                           {"--settings", settings});
  EXPECT_EQ(first.status, 0);
  // The restart adds no second play line, which shows that the stored choice was read before any
  // music started.
  EXPECT_EQ(first.starting_with("sound Musica"), (std::vector<std::string>{"sound Musica play", "sound Musica stop"}));
  EXPECT_TRUE(first.has("log STOP SOUND"));
  EXPECT_TRUE(first.has("visible button_audio_on no"));
  EXPECT_TRUE(first.has("visible button_audio_off yes"));

  // This process starts silent: its only play line comes from the tap. The third run taps nothing,
  // so its play line shows that the music is on again from the stored choice alone.
  const Output second = run(std::string(kSettle) + "tap button_audio_off\n", {"--settings", settings});
  EXPECT_EQ(second.starting_with("sound Musica"), (std::vector<std::string>{"sound Musica play"}));
  EXPECT_TRUE(second.has("log PLAY SOUND"));
  const Output third = run("visible button_audio_on\n", {"--settings", settings});
  EXPECT_EQ(third.starting_with("sound Musica"), (std::vector<std::string>{"sound Musica play"}));
  EXPECT_TRUE(third.has("visible button_audio_on yes"));
}

TEST_F(HeadlessApp, ADifferentPublishedVersionLeadsToTheUpdateScreen) {
  server.set_route("/version", {.body = "1.2\n"});
  const Output r = run(std::string(kSettle) + "current\n");
  // Main is loaded first in any case; the differing version then moves the game on to the update
  // screen.
  EXPECT_EQ(r.starting_with("scene "), (std::vector<std::string>{"scene Main", "scene Update_App"}));
  EXPECT_TRUE(r.has("log DISTINTA VERSIÓN, POR FAVOR, ACTUALIZA"));
  EXPECT_TRUE(r.has("current Update_App"));

  // 1.10 counts as the same version as 1.1, as it does when both are read as decimal numbers.
  server.set_route("/version", {.body = "1.10\n"});
  const Output same = run(std::string(kSettle) + "current\n");
  EXPECT_TRUE(same.has("log MISMA VERSION"));
  EXPECT_TRUE(same.has("current Main"));
}

// The probe answers in real time: frames go on until the overlay shows, for five seconds at most.
// The addresses can come from the environment, and the command line wins over it.
TEST_F(HeadlessApp, TheAddressesCanComeFromTheEnvironment) {
  // Differs from the 1.1 passed by start(), so reaching Update_App proves that this address was
  // the one asked.
  server.set_route("/env-version", {.body = "2.0\n"});
  server.set_route("/env-probe", {});
  const std::string environment = "VANTREL_VERSION_URL=" + quoted(server.url("/env-version")) +
                                  " VANTREL_PROBE_URL=" + quoted(server.url("/env-probe")) + " ";
  Session from_environment = start({}, environment);
  from_environment.send("current\n");
  EXPECT_TRUE(from_environment.finish().has("current Update_App"));

  // The environment still points to version 2.0. Staying on Main with matching versions shows that
  // the option's address was used instead.
  Session overridden =
      start({"--version-url", server.url("/version"), "--probe-url", server.url("/probe")}, environment);
  overridden.send("current\n");
  const Output r = overridden.finish();
  EXPECT_TRUE(r.has("current Main"));
  EXPECT_TRUE(r.has("log MISMA VERSION"));
}

// The project names no version file: a build configured with none checks nothing. The check fails
// at once, as a failed download does (no value lines, no comparison), the probe alone decides the
// overlay, and the game plays.
TEST_F(HeadlessApp, WithNoVersionFileTheGamePlaysUnchecked) {
  if (!std::string(VANTREL_BUILD_VERSION_URL).empty()) GTEST_SKIP() << "this build names a version file";
  // The env command removes a variable that the test run itself may have inherited. As this text
  // is not empty, start() adds no addresses, and the probe's has to be given here.
  Session session = start({"--probe-url", server.url("/probe")}, "env -u VANTREL_VERSION_URL ");
  session.send(std::string(kSettle) + "visible message_internet\ntap NextScene_Play\ncurrent\n");
  const Output r = session.finish();
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("log version check failed: no address is set"));
  EXPECT_TRUE(r.starting_with("log app_version").empty());
  EXPECT_TRUE(r.has("visible message_internet no"));
  EXPECT_TRUE(r.has("current Play"));
}

TEST_F(HeadlessApp, AFailingProbeShowsTheOverlay) {
  server.set_route("/probe", {.status = 404});
  Session session = start();
  // The bound turns an overlay that never shows into a failed expectation below instead of an
  // endless loop.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!session.output().has("visible message_internet yes") && std::chrono::steady_clock::now() < deadline) {
    // Each round advances one frame and asks again. A yes may be read a round or more after it was
    // printed, which does no harm because earlier lines stay in the output.
    session.send("frame\nvisible message_internet\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  session.send("visible black_image_internet\n");
  const Output r = session.finish();
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("visible message_internet yes"));
  EXPECT_TRUE(r.has("visible black_image_internet yes"));
}

TEST_F(HeadlessApp, TheShareIntentCarriesTheTextOfTheLanguage) {
  const std::string store = shell::Addresses{}.store;
  const Output german = run(std::string(kSettle) + "tap shareText\n", {"--lang", "de"});
  // The whole line is compared: action, type and quoted text. The store address is followed by a
  // slash in German, but by a space in Chinese.
  EXPECT_EQ(german.starting_with("intent "),
            (std::vector<std::string>{"intent android.intent.action.SEND text/plain \"Willst du den Vantrel spielen? "
                                      "Laden Sie mich unter " +
                                      store + "/ herunter.\""}));
  const Output chinese = run(std::string(kSettle) + "tap shareText\n", {"--lang", "zh"});
  EXPECT_EQ(chinese.starting_with("intent "),
            (std::vector<std::string>{"intent android.intent.action.SEND text/plain \"想玩Vantrel嗎？從 " + store +
                                      " 下載吧\""}));
  // For Polish the tap starts no intent at all, and the program still ends normally.
  const Output polish = run(std::string(kSettle) + "tap shareText\n", {"--lang", "pl"});
  EXPECT_EQ(polish.status, 0);
  EXPECT_TRUE(polish.starting_with("intent").empty());
}

TEST_F(HeadlessApp, EachLinkOpensItsAddress) {
  const shell::Addresses a;
  const Output r = run(std::string(kSettle) +
                       "tap PuntuarApp\n"
                       "tap NextScene_credits\n"
                       "tap Link_brennavik\n"
                       "tap Link_ulmar\n"
                       "tap Link_kesto\n"
                       "tap Link_flaticon\n"
                       "current\n");
  // The lines follow the order of the taps. Opening a page does not leave the scene, so the four
  // links on Credits can be tapped one after another.
  EXPECT_EQ(r.starting_with("open "),
            (std::vector<std::string>{"open " + a.store, "open " + a.developer, "open " + a.author_ulmar,
                                      "open " + a.author_kesto, "open " + a.icon_credit}));
  EXPECT_TRUE(r.has("current Credits"));
  // Starts right on the update screen, whose button has the same name as the one on Main and opens
  // the same store address.
  const Output update = run("tap PuntuarApp\ncurrent\n", {"--scene", "Update_App"});
  EXPECT_EQ(update.starting_with("open "), (std::vector<std::string>{"open " + a.store}));
  EXPECT_TRUE(update.has("current Update_App"));
}

// A script that cannot be read to its end is an error that names what failed, never a script
// that ended: a folder, a file whose reads fail, and a line longer than the bound.
TEST_F(HeadlessApp, AScriptThatCannotBeReadIsAnErrorThatNamesIt) {
  const std::filesystem::path long_line = dir / "long.txt";
  std::ofstream(long_line) << "wait 0.1\n" << std::string(70000, 'x') << "\ncurrent\n";
  struct Case {
    std::string script;
    std::string says;
  };
  // The folder is refused by the program itself, the other two by its driver while reading.
  // /proc/self/mem can be opened, but a read at its start fails because nothing is mapped there.
  const Case cases[] = {
      {dir.string(), "vantrel-headless: cannot read the script " + dir.string() + ": Is a directory\n"},
      {"/proc/self/mem", "driver: cannot read the script /proc/self/mem: Input/output error (at line 1)\n"},
      {long_line.string(), "driver: line 2: the line is longer than 65536 bytes\n"},
  };
  // Session is not used here: the script is a file argument rather than a pipe, and the two output
  // streams go to separate files so that the error text can be compared exactly.
  for (const Case& c : cases) {
    const std::filesystem::path out = dir / "out", err = dir / "err";
    const std::string command = quoted(VANTREL_HEADLESS_PATH) + " --seed 1 --version 1.1 --version-url " +
                                quoted(server.url("/version")) + " --probe-url " + quoted(server.url("/probe")) + " " +
                                quoted(c.script) + " >" + quoted(out.string()) + " 2>" + quoted(err.string());
    const int status = std::system(command.c_str());
    std::ifstream printed(out), said(err);
    const std::string output{std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>()};
    const std::string errors{std::istreambuf_iterator<char>(said), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << c.script << ": status " << status;
    EXPECT_EQ(errors, c.says) << c.script;
    // The current command after the overlong line must not run, so no trace of it may appear in
    // the normal output.
    EXPECT_EQ(output.find("current"), std::string::npos) << c.script;
  }
}

}  // namespace
}  // namespace vantrel::testing
