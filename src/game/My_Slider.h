#pragma once

// The player-count slider: records each reported value in the process-wide player-count state.

#include "platform/component.h"

namespace vantrel::game {

class My_Slider final : public platform::Component {
 public:
  // Process-wide: they outlive scene changes and are not stored.
  static inline float players = 0;
  static inline int entrado = 0;
  static void reset_process_state() {
    players = 0;
    entrado = 0;
  }

  platform::Label* mitexto = nullptr;
  platform::SoundSource* slider_sound = nullptr;

  void OnValueChanged(float value);
};

}  // namespace vantrel::game
