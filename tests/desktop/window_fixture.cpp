/*
 * Runs the desktop program as a child process on a private X display and watches it from outside.
 * SetUp brings up Xvfb, a scratch directory and the server's routes; start launches the program
 * with its output going to files there, and run, wait_for and wait_until_still follow it through
 * those files and /proc. Each started process has to be reaped once, by run or stop. TearDown ends
 * the display and removes the directory.
 */
#include "window_fixture.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "x_display_probe.h"

// POSIX leaves this declaration to the program; spawn copies the inherited environment from it.
extern char** environ;

namespace vantrel::desktop::testing {

using namespace std::chrono_literals;

namespace {

// The process that holds an X display's lock, or -1.
pid_t display_owner(int n) {
  // The lock file holds the process id as padded text, and the extraction skips the padding. A
  // missing or empty file fails the read and gives -1.
  std::ifstream lock("/tmp/.X" + std::to_string(n) + "-lock");
  long pid = -1;
  return lock >> pid ? static_cast<pid_t>(pid) : -1;
}

// The context switches of a process's main thread: they stay the same while it sleeps.
long main_thread_switches(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  long sum = 0;
  for (std::string line; std::getline(status, line);) {
    // Both prefixes are matched at the line's start, so neither counter is added twice. If the
    // file cannot be read the sum stays 0.
    if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0) {
      sum += std::stol(line.substr(line.find(':') + 1));
    }
  }
  return sum;
}

}  // namespace

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// Returns the child's id without waiting for it, or -1 if it could not be started. The caller has
// to reap it.
pid_t spawn(const std::vector<std::string>& args, const std::map<std::string, std::string>& extra_env,
            const std::string& output, const std::string& errors) {
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    // A variable that extra_env sets is left out here, so the child gets one entry for it and not
    // the inherited one as well.
    if (!extra_env.count(entry.substr(0, entry.find('=')))) env_text.push_back(entry);
  }
  for (const auto& [k, v] : extra_env) env_text.push_back(k + "=" + v);
  std::vector<char*> argv, envp;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  // The pointers are taken only once env_text is complete: a later push_back could move the
  // strings and leave them dangling.
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child's standard output and error go to these files; O_TRUNC drops what an earlier run
  // wrote there.
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  // posix_spawnp reports failure by its return value and may leave pid unspecified, hence the
  // reset to -1.
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// A file that cannot be opened reads as empty text, so callers can poll one that does not exist
// yet.
std::string read_file(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string tail_of(const fs::path& file, std::size_t bytes) {
  const std::string all = read_file(file);
  return all.size() > bytes ? all.substr(all.size() - bytes) : all;
}

// Tries :90 to :99 and sets pid_ and name_ only when a server of its own takes connections.
VirtualDisplay::VirtualDisplay(const std::string& screen) {
  for (int n = 90; n <= 99 && pid_ < 0; ++n) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    // A leftover socket or lock also rules the number out, even if no server runs there.
    if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) continue;
    // -noreset: an X server resets when its last client leaves, and under load a client that
    // connects during the reset is refused (one in four right after another client left, with
    // half the cores busy): the probe below, or a program launched after the last one ended.
    const pid_t pid = spawn({"Xvfb", ":" + std::to_string(n), "-noreset", "-screen", "0", screen, "-nolisten", "tcp"},
                            {}, "/dev/null", "/dev/null");
    if (pid < 0) return;
    // A server that finds the display taken exits; then the next display is tried.
    const auto until = std::chrono::steady_clock::now() + 10s;
    int status = 0;
    bool exited = false;
    while (std::chrono::steady_clock::now() < until) {
      if (waitpid(pid, &status, WNOHANG) == pid) {
        // waitpid has reaped the server here, so its id may be reused; the flag keeps the code
        // below from signalling it.
        exited = true;
        break;
      }
      // The socket appears before the server takes connections: a program that connected
      // then found no display (and SDL fell back to a window nobody sees).
      if (fs::exists(socket) && display_owner(n) == pid && XDisplayProbe(":" + std::to_string(n)).connected()) {
        pid_ = pid;
        name_ = ":" + std::to_string(n);
        break;
      }
      std::this_thread::sleep_for(20ms);
    }
    if (pid_ < 0 && !exited) {
      kill(pid, SIGTERM);
      waitpid(pid, &status, 0);
    }
  }
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ < 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

void WindowTest::SetUp() {
  if (!on_path("Xvfb")) GTEST_SKIP() << "needs Xvfb: scripts/install-deps.sh desktop installs it";
  display_ = std::make_unique<VirtualDisplay>(screen_);
  if (!display_->up()) GTEST_SKIP() << "no virtual display could be started on :90 to :99";
  dir_ = fs::temp_directory_path() / ("vantrel-window-" + std::to_string(getpid()) + "-" +
                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // The process id and test name keep tests that run at once in separate directories.
  fs::create_directories(dir_);
  server_.set_route("/version", {.body = "1.1"});
  server_.set_route("/probe", {.body = "ok"});
}

void WindowTest::TearDown() {
  display_.reset();
  // dir_ is still empty if SetUp skipped before naming it.
  if (!dir_.empty()) fs::remove_all(dir_);
}

pid_t WindowTest::start(const std::string& script, std::vector<std::string> extra,
                        std::map<std::string, std::string> env) {
  std::vector<std::string> args{VANTREL_DESKTOP_PROGRAM,
                                "--seed",
                                "5",
                                "--lang",
                                "en",
                                "--settings",
                                (dir_ / "settings").string(),
                                "--version-url",
                                server_.url("/version"),
                                "--probe-url",
                                server_.url("/probe")};
  if (!script.empty()) {
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before the program starts.
    std::ofstream(dir_ / "script.txt") << script;
    args.insert(args.end(), {"--script", (dir_ / "script.txt").string()});
  }
  args.insert(args.end(), extra.begin(), extra.end());
  // Leaks in the X and GL libraries are not the game's.
  env.insert({{"DISPLAY", display_->name()}, {"SDL_AUDIODRIVER", "dummy"}, {"ASAN_OPTIONS", "detect_leaks=0"}});
  return spawn(args, env, (dir_ / "out").string(), (dir_ / "err").string());
}

Outcome WindowTest::run(const std::string& script, std::vector<std::string> extra,
                        std::map<std::string, std::string> env) {
  const pid_t pid = start(script, std::move(extra), std::move(env));
  Outcome o;
  if (pid < 0) return o;
  // A program that does not end by itself has failed; it is stopped so the tests go on.
  int status = 0;
  const auto until = std::chrono::steady_clock::now() + 120s;
  bool stopped = false;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > until) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      o.err = "the program did not end within 120 s; what it wrote until then:\n";
      stopped = true;
      break;
    }
    std::this_thread::sleep_for(10ms);
  }
  // The exit code, or -1 if a signal ended the program or the time ran out.
  o.status = !stopped && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  o.out = read_file(dir_ / "out");
  // Appended, so that the notice about the time limit stays in front.
  o.err += read_file(dir_ / "err");
  return o;
}

bool WindowTest::wait_for(pid_t pid, const std::string& text, bool in_errors, std::chrono::seconds limit) {
  for (const auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
    // The whole file is read each time, so a text written in two pieces is still found.
    if (read_file(dir_ / (in_errors ? "err" : "out")).find(text) != std::string::npos) return true;
    if (kill(pid, 0) != 0) return false;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

bool WindowTest::wait_until_still(pid_t pid, std::chrono::milliseconds quiet, std::chrono::seconds limit) {
  long last = main_thread_switches(pid);
  auto since = std::chrono::steady_clock::now();
  // The deadline is fixed from the first reading; moving since forward restarts the quiet period
  // but does not extend the limit. With quiet at 200 ms, a wake-up after 180 ms starts the count
  // again from 0.
  for (const auto until = since + limit; std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(20ms);
    if (kill(pid, 0) != 0) return false;
    const long now = main_thread_switches(pid);
    if (now != last) {
      last = now;
      since = std::chrono::steady_clock::now();
    } else if (std::chrono::steady_clock::now() - since >= quiet) {
      return true;
    }
  }
  return false;
}

// Asks with SIGTERM and gives the program 10 s to end, then kills it. Gives the exit code, or -1
// if a signal ended it.
int WindowTest::stop(pid_t pid) {
  kill(pid, SIGTERM);
  int status = 0;
  for (const auto until = std::chrono::steady_clock::now() + 10s; std::chrono::steady_clock::now() < until;) {
    if (waitpid(pid, &status, WNOHANG) == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::this_thread::sleep_for(10ms);
  }
  kill(pid, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this wait needs no time limit of its own.
  waitpid(pid, &status, 0);
  return -1;
}

}  // namespace vantrel::desktop::testing
