#pragma once

// The player-count slider: records each reported value in the process-wide player-count state.

#include "platform/component.h"

namespace vantrel::game {

class My_Slider final : public platform::Component {
 public:
  // The player-count state, the only state of the game that is process-wide (static). It must
  // outlive the scene change from "Play" to "Word", where the slider is gone and the game
  // controller reads it, yet it is not a setting: a new process starts with none, so the game
  // falls back to its default count. Nothing else carries it between the scenes: components meet
  // only through shared state and scene loads. `players` is the slider's last value, `entrado` 1
  // once it reported one since the last game start. A relaunch (and every test) forgets both with
  // reset_process_state(), as a new process would.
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
