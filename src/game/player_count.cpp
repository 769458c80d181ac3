#include "game/player_count.h"

#include <string>

#include "game/My_Slider.h"
#include "platform/debug_log.h"
#include "platform/setting_keys.h"

namespace vantrel::game {

void ChangeSceneToWord::start() {
  services().settings.set_int(platform::kNumberPlayersKey, 0);
  services().log.log(std::string(platform::kAudioSourceAppKey) + ": " +
                     platform::format_number(services().settings.get_int(platform::kAudioSourceAppKey)));
}

void ChangeSceneToWord::NextScene_word() {
  next->play();
  services().scenes.load("Word");
}

void Turns_Number::start() { total_players = My_Slider::players; }

}  // namespace vantrel::game
