#include "frontends/desktop/desktop_app.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <future>
#include <memory>
#include <string_view>

#include "frontends/common/app_config.h"
#include "frontends/common/app_session.h"
#include "frontends/common/fixed_device.h"
#include "frontends/common/icu_case_folding.h"
#include "frontends/common/input_queue.h"
#include "frontends/common/network_client.h"
#include "frontends/desktop/damage.h"
#include "frontends/desktop/desktop_window.h"
#include "frontends/desktop/draw_list_renderer.h"
#include "frontends/desktop/font_finder.h"
#include "frontends/desktop/frame_clock.h"
#include "frontends/desktop/input_events.h"
#include "frontends/desktop/quit_signals.h"
#include "frontends/desktop/script_runner.h"
#include "frontends/desktop/sdl_audio.h"
#include "frontends/desktop/text_input.h"
#include "frontends/desktop/ttf_fonts.h"

namespace vantrel::desktop {
namespace {

constexpr double kFramePeriod = 1.0 / 60;
// While an address opener runs, the loop looks this often whether it has ended.
constexpr double kReapPeriod = 0.5;

double now_seconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

long long realtime_ns() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

constexpr auto env = frontends::process_getenv;

// The faces found and opened, with what went wrong on the way.
struct LoadedFonts {
  FontChoice choice;
  std::unique_ptr<TtfFonts> fonts;
  std::string problems;
};

LoadedFonts load_fonts() {
  LoadedFonts loaded;
  loaded.choice = find_fonts();
  loaded.fonts = std::make_unique<TtfFonts>(loaded.choice, loaded.problems);
  return loaded;
}

// Everything that runs while the window is open.
class Program {
 public:
  Program(const DesktopOptions& options, std::future<LoadedFonts> fonts, std::ostream& out, std::ostream& err)
      : options_(options),
        loading_fonts_(std::move(fonts)),
        out_(out),
        err_(err),
        log_(err, options.debug || debug_log_asked(env)),
        notices_(err, log_) {}
  int run();
  // For a process that ends right after: what only waits for other threads is left to its end,
  // but for the settings, which are written first.
  void leave_to_exit() {
    if (session_) session_->flush_settings();
    window_.leave_to_exit();
    if (audio_) audio_->leave_to_exit();
  }

 private:
  // 0 when the game runs; else the exit status (1: the window, 2: no such first scene).
  int start();
  frontends::SessionOptions session_options();
  // Draws the game if anything changed; with `screenshot`, writes it first.
  void show(bool force, const std::string& screenshot = {});
  void handle(const SDL_Event& event, bool take_input);
  void after_script_frame();
  void after_scene_change();
  int run_script();
  void loop();
  // While the version file downloads: the window shows the screen that waits for it, noting the
  // wait, and a close request is heard at once, which gives the download up. False once the
  // window has been closed.
  bool keep_waiting();
  // The background colour over the whole window, before the game has drawn anything.
  void paint_background();
  platform::DeviceLanguage device_language();
  // With --timing: how long the step that just ended took since the previous one.
  void mark(const char* step);

  const DesktopOptions& options_;
  std::future<LoadedFonts> loading_fonts_;
  std::ostream& out_;
  std::ostream& err_;
  StreamLog log_;  // the game's diagnostic log, written only when asked for
  ServiceLog notices_;  // the window's services: their errors always, the rest to log_
  DesktopWindow window_;
  std::unique_ptr<TtfFonts> fonts_;
  std::unique_ptr<FontCoverage> coverage_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<platform::HttpClient> http_;
  std::unique_ptr<DesktopOs> os_;
  std::unique_ptr<ClipboardShare> share_;
  frontends::IcuCaseFolding folding_;
  std::unique_ptr<frontends::FixedDevice> device_;
  std::unique_ptr<frontends::AppSession> session_;
  std::unique_ptr<DrawListRenderer> renderer_;
  std::unique_ptr<ScriptRunner> script_;
  frontends::FileScriptSource script_file_;
  InputGatherer gather_;
  TextInputFocus text_input_;
  frontends::InputQueue input_;  // from the window (scripts are not run by the loop)
  bool dirty_ = true;
  bool redraw_all_ = true;  // the window lost what it showed (resized, exposed)
  engine::DrawList drawn_;  // the list last drawn, and for which viewport
  Viewport drawn_viewport_;
  bool wants_frame_ = false;
  std::string last_scene_;  // an event asks for a frame before the next deadline
  bool closed_ = false;
  bool shown_once_ = false;
  bool playing_ = false;  // play goes on in real time (after a script, if any)
  bool screenshot_failed_ = false;
  double last_present_ = 0;
  long long last_mark_ = realtime_ns();
};

void Program::mark(const char* step) {
  if (!options_.timing) return;
  const long long now = realtime_ns();
  out_ << "startup " << step << " " << (now - last_mark_) / 1000 << " us\n";
  last_mark_ = now;
}

frontends::SessionOptions Program::session_options() {
  frontends::SessionOptions s;
  s.seed = options_.seed_given
               ? options_.seed
               : static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  s.settings_path = options_.settings_path.empty() ? settings_path(env) : options_.settings_path;
  if (s.settings_path.empty()) notices_.error("no home folder: settings are kept in memory only");
  s.scene = options_.scene;
  s.create_settings_folder = true;
  return s;
}

platform::DeviceLanguage Program::device_language() {
  if (!options_.lang.empty()) return platform::language_from_tag(options_.lang);
  const std::string tag = interface_language_tag(preferred_locales(), env);
  const platform::DeviceLanguage language = platform::language_from_tag(tag);
  log_.log("interface language " + tag + " (" + std::string(platform::language_tag(language)) + ")");
  return language;
}

int Program::start() {
  std::string error;
  if (!window_.open("Vantrel", options_.width, options_.height, error)) {
    err_ << "vantrel: " << error << '\n';
    return 1;
  }
  if (!window_.set_icon(picture_folder(env) + "/app_icon.svg", error)) notices_.error(error);
  mark("window");
  if (options_.timing) out_ << "renderer " << window_.renderer_name() << '\n';
  LoadedFonts loaded = loading_fonts_.get();
  if (!loaded.choice.warning.empty()) err_ << "vantrel: " << loaded.choice.warning << '\n';
  if (!loaded.problems.empty()) err_ << "vantrel: " << loaded.problems;
  fonts_ = std::move(loaded.fonts);
  coverage_ = std::make_unique<FontCoverage>(*fonts_);
  mark("fonts");
  // After the font thread has ended: opening audio may fork too (a sound server started on demand).
  audio_ = std::make_unique<SdlAudio>(notices_);
  mark("audio");
  // The launch's version check blocks until its download ends; the window is not left black
  // meanwhile, and shows the home screen, noting the wait, once the check has begun.
  paint_background();
  renderer_ = std::make_unique<DrawListRenderer>(window_.renderer(), *fonts_, picture_folder(env),
                                                 [this](const std::string& m) { notices_.error(m); });
  http_ = frontends::make_network_client([this] { return keep_waiting(); });
  os_ = std::make_unique<DesktopOs>(notices_);
  share_ = std::make_unique<ClipboardShare>(notices_);
  device_ = std::make_unique<frontends::FixedDevice>(device_language(),
                                                     options_.version.empty() ? VANTREL_VERSION : options_.version);
  session_ = std::make_unique<frontends::AppSession>(
      frontends::game_app(frontends::app_config(options_.version_url, options_.probe_url, env)), session_options(),
      frontends::SessionServices{log_, *device_, *os_, *share_, *http_, *audio_, folding_, nullptr, &notices_,
                                 coverage_.get()});
  session_->on_scene_loaded = [this](const std::string& name) { log_.log("scene " + name); };
  if (!session_->launch()) {
    err_ << "vantrel: " << frontends::unknown_scene_message(options_.scene) << '\n';
    return 2;
  }
  mark("game");
  return 0;
}

void Program::paint_background() {
  SDL_SetRenderDrawColor(window_.renderer(), kBarColor.r, kBarColor.g, kBarColor.b, 255);
  SDL_RenderClear(window_.renderer());
  window_.present();
}

bool Program::keep_waiting() {
  SDL_Event event;
  // Presses made while the game cannot answer are not taken later.
  while (SDL_PollEvent(&event)) handle(event, false);
  // The screen whose step waits, with its note that it does.
  if (session_ && session_->engine().draw_while_downloading()) dirty_ = true;
  if (dirty_ && !closed_) show(true);
  return !closed_;
}

void Program::show(bool force, const std::string& screenshot) {
  if (!force && !dirty_) return;
  const long long started = options_.timing ? realtime_ns() : 0;
  if (window_.fit_frame()) redraw_all_ = true;
  const Viewport viewport = window_.viewport();
  // Chinese in simplified characters is drawn with mainland shapes, in traditional ones with
  // Taiwan's; a change redraws everything, since a text the same in both looks different.
  const bool simplified =
      session_->engine().services().device.language() == platform::DeviceLanguage::ChineseSimplified;
  if (simplified != fonts_->simplified_chinese()) {
    fonts_->set_simplified_chinese(simplified);
    redraw_all_ = true;
  }
  // Compared and drawn as the window draws it, so that a caption whose group changed size is
  // drawn again too.
  const engine::DrawList list = renderer_->as_drawn(session_->engine().draw_list(), viewport);
  // Where the window keeps its pixels, only what changed since the last drawn frame is drawn.
  Damage damage{true, {}};
  if (!force && !redraw_all_ && window_.keeps_pixels() && screenshot.empty() && viewport == drawn_viewport_) {
    damage = find_damage(drawn_, list, viewport);
  }
  if (damage.full) {
    renderer_->render(list, viewport);
  } else {
    renderer_->render_parts(list, viewport, damage.rects);
  }
  drawn_ = list;
  drawn_viewport_ = viewport;
  redraw_all_ = false;
  if (!screenshot.empty()) {
    std::string error;
    if (window_.save_png(screenshot, error)) {
      log_.log("screenshot written to " + screenshot);
    } else {
      err_ << "vantrel: " << error << '\n';
      screenshot_failed_ = true;
    }
  }
  if (!shown_once_) mark("first frame drawn");
  if (damage.full) {
    window_.present();
  } else {
    window_.present_parts(damage.rects);
  }
  if (!shown_once_) mark("first frame presented");
  dirty_ = false;
  last_present_ = now_seconds();
  if (!shown_once_ && options_.timing) out_ << "first-frame " << realtime_ns() << '\n' << std::flush;
  // Every frame of play: when it was presented, and how long drawing and presenting it took.
  if (playing_ && options_.timing) {
    const long long presented = realtime_ns();
    out_ << "frame " << presented << ' ' << (presented - started) / 1000 << '\n';
  }
  shown_once_ = true;
}

void Program::handle(const SDL_Event& event, bool take_input) {
  frontends::InputQueue ignored;
  switch (gather_.add(event, window_.viewport(), window_.pixels_per_point(), take_input ? input_ : ignored)) {
    case EventEffect::Quit:
      closed_ = true;
      if (script_) script_->stop();
      break;
    case EventEffect::Redraw:
      dirty_ = true;
      redraw_all_ = true;
      wants_frame_ = true;
      break;
    case EventEffect::Input: wants_frame_ = take_input; break;
    default: break;
  }
}

// A script runs in game time as fast as it goes; the window shows at most one frame a display
// refresh of it, and stays responsive to closing.
// A scene load frees the old scene's objects all at once: that memory goes back to the system
// (the allocator would keep it for the program), so replay after replay the program stays lean.
void Program::after_scene_change() {
  const std::string& scene = session_->engine().current_name();
  if (scene == last_scene_) return;
  last_scene_ = scene;
  malloc_trim(0);
}

void Program::after_script_frame() {
  os_->reap();
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(event, false);
  audio_->poll();
  after_scene_change();
  text_input_.follow(session_->engine(), window_.viewport(), window_.pixels_per_point());
  dirty_ = dirty_ || session_->engine().draw_list_changed();
  if (now_seconds() - last_present_ >= kFramePeriod) show(false);
}

int Program::run_script() {
  script_ = std::make_unique<ScriptRunner>(*session_, *device_, *os_, out_, err_, [this] { after_script_frame(); });
  const int status = script_->run(script_file_);
  script_.reset();
  return status;
}

// Sleeps until an event or the next deadline: the next frame at the display rate while something
// moves, later when the game says nothing changes before then (a timer, a slow pulse, the end of
// a sound), and only for input when nothing is due at all.
void Program::loop() {
  double last_frame = now_seconds();
  double next_frame = last_frame + kFramePeriod;
  while (!closed_ && !os_->quit_requested()) {
    SDL_Event event;
    const double wait = next_frame - now_seconds();
    if (wait > 0) {
      const bool got = std::isinf(wait) ? SDL_WaitEvent(&event) == 1
                                        : SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000))) == 1;
      if (got) handle(event, true);
    }
    while (SDL_PollEvent(&event)) handle(event, true);
    // Input and a window to draw again are answered at once, though not faster than the display.
    if (wants_frame_) next_frame = std::min(next_frame, last_frame + kFramePeriod);
    const double now = now_seconds();
    if (now < next_frame - 0.0005) continue;
    wants_frame_ = false;
    const WakeFrames times = wake_frames(last_frame, next_frame, now, !input_.empty(), kFramePeriod);
    // The pause in which a new screen takes no press goes by in real time, which the game time of
    // a frame after a still spell caps.
    double real = now - last_frame;
    if (times.before > 0) {
      engine::FrameInput none;
      none.real_seconds = real - kFramePeriod;
      session_->frame(times.before, none);
      real = kFramePeriod;
    }
    // Input that came in an order the engine would not keep within one frame (a click after
    // typing) is carried out in several, at once: the frames after the first take no time.
    double dt = times.with_input;
    do {
      engine::FrameInput input = input_.take();
      input.real_seconds = real;
      session_->frame(dt, input);
      dt = real = 0;
    } while (!input_.empty());
    os_->reap();
    last_frame = now;
    audio_->poll();
    after_scene_change();
    text_input_.follow(session_->engine(), window_.viewport(), window_.pixels_per_point());
    dirty_ = dirty_ || session_->engine().draw_list_changed();
    show(false);
    double due = std::min(session_->engine().idle_time(), audio_->idle_time());
    if (os_->running_openers() > 0) due = std::min(due, kReapPeriod);  // their ends are collected
    // Before a sleep, what the scene may show next is made ready (the card's face, which shows at
    // the half of its turn): making it then would hold up that frame.
    if (due > kFramePeriod) renderer_->prepare(session_->engine().standby_list(), window_.viewport());
    if (due > 0) {
      next_frame = now + std::max(due, kFramePeriod);
    } else {
      next_frame += kFramePeriod;
      if (next_frame < now) next_frame = now + kFramePeriod;
    }
  }
}

int Program::run() {
  // A script that cannot be read is said before a window opens.
  if (!options_.script.empty() && !script_file_.open(options_.script)) {
    err_ << "vantrel: " << script_file_.failure() << '\n';
    return 2;
  }
  if (const int status = start(); status != 0) return status;
  if (closed_) return 0;  // closed while the launch waited for the version file
  show(true);  // the first frame, as soon as the game is launched
  int status = 0;
  if (!options_.script.empty()) status = run_script();
  if (!options_.screenshot.empty()) {
    if (status == 0) audio_->poll();
    show(true, options_.screenshot);
    return screenshot_failed_ ? 1 : status;
  }
  if (status != 0) return status;
  playing_ = true;
  show(false);  // the script's last frame, at once
  loop();
  if (options_.timing) out_ << "last-frame " << realtime_ns() << '\n' << std::flush;
  return 0;
}

}  // namespace

std::string picture_folder(const Getenv& getenv) {
  if (const char* v = getenv("VANTREL_PICTURES"); v && *v) return v;
  if (char* base = SDL_GetBasePath()) {
    std::string beside = std::string(base) + "pictures";
    SDL_free(base);
    std::error_code ignored;
    if (std::filesystem::is_directory(beside, ignored)) return beside;
  }
  return VANTREL_PICTURES_DIR;
}

bool has_visible_video(const char* driver, const char* requested) {
  const std::string_view name = driver ? driver : "";
  if (name != "offscreen" && name != "dummy") return true;
  return requested && name == requested;
}

int run_desktop(const DesktopOptions& options, std::ostream& out, std::ostream& err, bool ending_process) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_APP_NAME, "Vantrel");
  // Without a session bus SDL_Init would fork to have one started (D-Bus autolaunch). The game needs
  // none, and a forked child can hang before it execs: say there is none instead.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  leave_quit_signals_to_us();
  // Before any other thread exists all the same: a child forked while another thread holds a lock
  // (the allocator's, say) can hang.
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    err << "vantrel: the video system does not start: " << SDL_GetError() << '\n';
    return 1;
  }
  if (!forward_quit_signals()) {
    err << "vantrel: no pipe for the quit signals; SIGTERM and SIGINT end the program at once\n";
  }
  // Without a display SDL falls back to a window nobody sees, which would run for ever. Only a
  // caller who asks for such a driver by name gets one.
  if (!has_visible_video(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER"))) {
    err << kNoDisplayMessage;
    SDL_Quit();
    return 2;
  }
  // Fontconfig reads its configuration and the faces open while the window opens.
  std::future<LoadedFonts> fonts = std::async(std::launch::async, load_fonts);
  auto program = std::make_unique<Program>(options, std::move(fonts), out, err);
  const int status = program->run();
  if (ending_process) {
    // The process ends next: the game's state is written, and taking the rest apart (the scenes,
    // the texture and glyph caches, the fonts, the network thread) would only delay the end.
    program->leave_to_exit();
    static_cast<void>(program.release());
    return status;
  }
  program.reset();
  SDL_Quit();
  return status;
}

}  // namespace vantrel::desktop
