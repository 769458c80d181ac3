/*
 * Controls sound at two levels. MySoundApp starts or stops the music source and stores the choice
 * in the settings, where 0 means on and 1 means off, so a later start follows it. AudioApp sets
 * the master volume and stores nothing. BGSoundScript keeps one music object per tag, which
 * MySoundApp then looks up by its tag.
 */
#include "shell/music.h"

#include <string>

#include "platform/debug_log.h"
#include "platform/setting_keys.h"

namespace vantrel::shell {
using platform::kAudioSourceAppKey;

void BGSoundScript::awake() {
  platform::Object& self = object();
  platform::SceneManager& scenes = services().scenes;
  if (self.tag() == "untagged") {
    services().log.error("Hay que ponerle un tag (único) en el objeto " + self.name() + " para hacerlo único");
    return;
  }
  // The threshold leaves room for this object itself: the first copy finds 1 and stays, while a
  // copy made by loading the scene again finds 2 and goes.
  if (scenes.find_all_with_tag(self.tag()).size() >= 2) scenes.destroy(self);
  scenes.keep_alive(self);
}

void MySoundApp::start() {
  platform::Services& s = services();
  platform::Object* music = s.scenes.find_with_tag(platform::kMusicObject);
  audio_app = music ? music->sound() : nullptr;
  s.log.log(std::string(kAudioSourceAppKey) + ": " + platform::format_number(s.settings.get_int(kAudioSourceAppKey)));
  // Music still playing from an earlier scene goes on without a restart.
  if (audio_app && audio_app->is_playing()) return;
  // Without a music object there is nothing to start, but the buttons still show the choice.
  if (s.settings.get_int(kAudioSourceAppKey) == 0 && audio_app) audio_app->play();
  if (s.settings.get_int(kAudioSourceAppKey) == 1) {
    button_audio_on->set_active(false);
    button_audio_off->set_active(true);
  }
}

// Handles a press on the button shown while music is on, so it turns the music off.
void MySoundApp::Tap_Sound_on() {
  services().log.log("STOP SOUND");
  services().settings.set_int(kAudioSourceAppKey, 1);
  if (audio_app) audio_app->stop();
  button_audio_on->set_active(false);
  button_audio_off->set_active(true);
}

void MySoundApp::Tap_Sound_off() {
  if (audio_app) audio_app->play();
  services().settings.set_int(kAudioSourceAppKey, 0);
  services().log.log("PLAY SOUND");
  button_audio_on->set_active(true);
  button_audio_off->set_active(false);
}

// Each start brings the volume back to full, so a mute lasts no longer than that.
void AudioApp::start() { services().audio.set_master_volume(1); }

void AudioApp::MuteApp() {
  services().audio.set_master_volume(0);
  Boton_Sound_Play->set_active(false);
  Boton_Sound_Mute->set_active(true);
}

void AudioApp::SonidoApp() {
  services().audio.set_master_volume(1);
  Boton_Sound_Play->set_active(true);
  Boton_Sound_Mute->set_active(false);
}

}  // namespace vantrel::shell
