/*
 * Logs, sounds and displays a reported slider value, then leaves it with a flag in static state
 * for Off_word's next start.
 */
#include "game/My_Slider.h"

#include "platform/debug_log.h"

namespace vantrel::game {

void My_Slider::OnValueChanged(float value) {
  services().log.log("New value: " + platform::format_number(value));
  slider_sound->play();
  mitexto->set_text(platform::format_number(value));
  players = value;
  entrado = 1;
}

}  // namespace vantrel::game
