/*
 * Binds each scene name to the function that builds it, and clears the state that outlives an
 * engine. Builders that need the config get it through lambdas holding their own copy, so the
 * caller's object may go once registration returns. "Main" must stay equal to kLaunchScene.
 */
#include "scenes/app.h"

#include "game/My_Slider.h"
#include "game/own_word_rule.h"
#include "scenes/theme.h"
#include "shell/Check_Version.h"

namespace vantrel::scenes {

void register_scenes(engine::Engine& engine, const AppConfig& config) {
  engine.set_scene_transition(theme::kNight, theme::kSceneTransition);
  engine.register_scene("Main", [config](engine::Engine& e) { build_main(e, config); });
  engine.register_scene("Play", [](engine::Engine& e) { build_play(e); });
  engine.register_scene("Word", [](engine::Engine& e) { build_word(e); });
  engine.register_scene("Information", [](engine::Engine& e) { build_information(e); });
  engine.register_scene("Credits", [config](engine::Engine& e) { build_credits(e, config); });
  engine.register_scene("Update_App", [config](engine::Engine& e) { build_update(e, config); });
  engine.register_scene("Language", [](engine::Engine& e) { build_language(e); });
  engine.register_scene("Words", [](engine::Engine& e) { build_words(e); });
  engine.register_scene("Players", [](engine::Engine& e) { build_players(e); });
  engine.register_scene("Scores", [](engine::Engine& e) { build_scores(e); });
}

// Registering scenes does not call this: whoever simulates a fresh start in the same process has
// to, or values from the previous run carry over.
void reset_process_state() {
  game::My_Slider::reset_process_state();
  game::forget_checked_own_words();
  shell::Check_Version::reset_process_state();
}

}  // namespace vantrel::scenes
