#pragma once

// Background music that survives scene loads, the remembered music on/off choice, and the master
// mute.

#include "platform/component.h"

namespace vantrel::shell {

// On the music object: keeps the first copy alive across scene loads and removes later copies.
class BGSoundScript final : public platform::Component {
 public:
  void awake() override;
};

class MySoundApp final : public platform::Component {
 public:
  platform::SoundSource* audio_app = nullptr;  // looked up at start-up
  platform::Object* button_audio_on = nullptr;
  platform::Object* button_audio_off = nullptr;

  void start() override;
  void Tap_Sound_on();
  void Tap_Sound_off();
};

class AudioApp final : public platform::Component {
 public:
  platform::Object* Boton_Sound_Play = nullptr;
  platform::Object* Boton_Sound_Mute = nullptr;

  void start() override;
  void MuteApp();
  void SonidoApp();
};

}  // namespace vantrel::shell
