/*
 * Sets number_players back to 0 when the screen starts, loads the game screen on request and
 * copies the slider's count.
 */
#include "game/player_count.h"

#include "game/My_Slider.h"
#include "platform/debug_log.h"

namespace vantrel::game {

void ChangeSceneToWord::start() {
  services().settings.set_int("number_players", 0);
  services().log.log("AudioSource_app: " + platform::format_number(services().settings.get_int("AudioSource_app")));
}

void ChangeSceneToWord::NextScene_word() {
  next->play();
  services().scenes.load("Word");
}

// Copied once, so later slider changes do not reach total_players.
void Turns_Number::start() { total_players = My_Slider::players; }

}  // namespace vantrel::game
