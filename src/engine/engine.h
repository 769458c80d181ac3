#pragma once

// The runtime: the object tree of the current scene and of kept-alive objects, the scene registry
// and deferred loading, the component lifecycle, timed tasks, animations, contacts and the draw
// list. One call of frame() is one frame, always in the same order:
//   input, frame steps, task resumptions, animations, contacts, deferred destroys, a pending
//   scene load, draw list. Sound sources move on with the clock as the frame begins. While a step
//   waits for a download as if it blocked, a frame only draws (see holding()).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/chosen_language_device.h"
#include "engine/draw_list.h"
#include "engine/front_end.h"
#include "engine/game_object.h"
#include "engine/pointer_input.h"
#include "engine/scene_transition.h"
#include "engine/task_scheduler.h"
#include "platform/services.h"

namespace vantrel::engine {

class Engine final : public platform::SceneManager,
                     public platform::Input,
                     public platform::Audio,
                     public platform::TaskRunner {
 public:
  using SceneBuilder = std::function<void(Engine&)>;

  explicit Engine(DeviceServices device);
  ~Engine() override;

  void register_scene(std::string name, SceneBuilder build);
  bool has_scene(std::string_view name) const { return scenes_.count(std::string(name)) > 0; }
  // Loads the first scene at once (creation and start-up steps run now).
  void launch(std::string_view scene);
  void frame(float dt, const FrameInput& input);

  // Scene building: a new root object of the scene being built.
  GameObject& create(std::string name, Rect rect);

  const DrawList& draw_list() const { return draw_list_; }
  // The pictures and texts of the scene that are not drawn now (hidden objects, labels whose text
  // is not drawn), as they would be drawn where they stand: what a front end may prepare while
  // nothing moves, so that showing them later costs that frame nothing (the card's face, which
  // shows at the half of its turn; the reveal's flash).
  DrawList standby_list();
  // A veil of this colour laid over each scene that a frame loads, fading out over `seconds`
  // (0: none). The scene itself is loaded and running from the first frame on.
  void set_scene_transition(Color veil, float seconds);
  bool transition_running() const { return transition_.running(); }
  // Whether the last frame moved something that goes on moving by itself (a clip playing, a
  // transition): a front end that sleeps while nothing changes keeps drawing at display rate.
  bool animating() const { return animating_; }
  // Whether the last frame's draw list differs from the one before it.
  bool draw_list_changed() const { return draw_list_changed_; }
  std::uint64_t frame_count() const { return frame_count_; }
  // Game time that may pass, when no input comes, before the next frame changes anything: 0 asks
  // for the next frame at the display rate, infinity means that only input changes the game. The
  // soonest of the shown components' frame steps, the tasks, the playing animations and one-shot
  // sounds; 0 while a scene transition fades. A front end may sleep that long; a frame that comes
  // later sees the whole time passed.
  double idle_time() const;
  // While a task waits for a request under way, the game looks for its end this often.
  static constexpr double kRequestPoll = 1.0 / 30;
  // Whether a step waits for a download as if it blocked (platform::WaitDownload): until it has
  // ended, frames only draw the screen as it is. A front end keeps framing and may show that it waits.
  bool holding() const { return tasks_.holding(); }
  // For a front end whose client blocks in a download and keeps its window drawn meanwhile (its
  // waiting callback calls this): the draw list of the screen as it stands in the step that waits,
  // with its waiting notices shown and no veil over it. The next frame draws as usual. Only the
  // first call of a wait builds the list; true when it did.
  bool draw_while_downloading();
  double time() const { return time_; }

  // Objects in tree order: kept-alive objects first, then the scene's.
  void for_each_object(const std::function<void(GameObject&)>& visit);
  GameObject* find_by_name(std::string_view name);
  // The topmost shown button or slider under a point, if any.
  GameObject* hit_test(float x, float y);
  // The button a pointer holds down, if any.
  const GameObject* pressed_button() const { return pointer_.pressed(); }

  // The text field that typing goes to, while it is shown; nullptr when none has the focus.
  GameObject* focused_field();
  void focus_field(GameObject* field);

  platform::Services& services() { return services_; }
  AudioOut& audio_out() { return device_.audio; }
  std::function<void(const std::string&)> on_scene_loaded;

  // platform::SceneManager
  void load(std::string_view name) override;
  const std::string& current_name() const override { return current_; }
  platform::Object* find_with_tag(std::string_view tag) override;
  std::vector<platform::Object*> find_all_with_tag(std::string_view tag) override;
  void destroy(platform::Object& object) override;
  void keep_alive(platform::Object& object) override;
  // platform::Input
  bool back_key_down() const override { return back_down_; }
  // platform::Audio
  void set_master_volume(float volume) override;
  float master_volume() const override { return master_volume_; }
  // platform::TaskRunner: a task started by a component's step ends at the latest with its object.
  void start(platform::Task task) override;

 private:
  void process_input(const FrameInput& input);
  void process_typing(const std::vector<TextInput>& typing);
  void press(GameObject& object);
  void press_target(GameObject& target);
  void advance_sounds(float dt);
  void frame_held();
  void run_frame_steps(float dt);
  void run_start_steps();
  void advance_animations(float dt);
  void detect_contacts();
  void flush_destroys();
  void carry_out_pending_loads();
  void carry_out_load(const std::string& name);
  void note_control_in_view(GameObject& o);
  // Appends the commands of a shown object and of its shown children.
  void draw_object(GameObject& object, DrawList& out);
  void rebuild_draw_list();
  void build_draw_list();
  // Shows the objects marked as waiting notices while the scene waits for a download, else hides them.
  void show_waiting_notices(bool waiting);
  // Runs a step of a component; an exception ends the step and goes to the error log.
  void guarded(const char* what, const GameObject& object, const std::function<void()>& step);
  // The same for the lifecycle steps, during which started tasks belong to the object.
  void component_step(const char* what, GameObject& object, const std::function<void()>& step);

  DeviceServices device_;
  platform::ShowsEverything shows_everything_;
  ChosenLanguageDevice language_device_;  // what components ask for the device
  platform::Services services_;
  std::map<std::string, SceneBuilder> scenes_;
  std::string current_;
  std::string pending_load_;
  bool load_pending_ = false;
  std::vector<std::unique_ptr<GameObject>> kept_;
  std::vector<std::unique_ptr<GameObject>> scene_;
  std::vector<GameObject*> to_destroy_;
  std::set<std::pair<const GameObject*, const GameObject*>> contacts_;
  TaskScheduler tasks_;
  PointerInput pointer_;
  // Real time in frames so far (FrameInput::real_seconds), which the pause after a screen or an
  // overlay appears goes by: the time at which the current scene was loaded, and at which the latest
  // overlay came into view. The launch's first screen follows none: it takes presses at once.
  double real_time_ = 0;
  double screen_since_ = 0;
  double overlay_since_ = 0;
  std::uint64_t draw_pass_ = 0;  // drawing passes so far, which note the controls in view
  GameObject* focused_ = nullptr;  // a text field
  GameObject* stepping_ = nullptr;  // the object whose component step is running
  bool back_down_ = false;
  float master_volume_ = 1;
  std::uint64_t frame_count_ = 0;
  double time_ = 0;
  DrawList draw_list_;
  bool draw_list_changed_ = true;
  bool animating_ = false;
  bool drawn_while_downloading_ = false;  // since the last frame's draw list
  SceneTransition transition_;
};

}  // namespace vantrel::engine
