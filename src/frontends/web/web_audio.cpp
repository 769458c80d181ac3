#include "frontends/web/web_audio.h"

#include <emscripten.h>

#include <utility>

#include "frontends/web/host.h"
#include "scenes/sounds/sound_synth.h"

namespace vantrel::web {
namespace {

// Web Audio resamples a buffer of another rate; these are the rates the sounds are made for.
int synthesis_rate(int output_rate) { return output_rate == 44100 ? 44100 : 48000; }

}  // namespace

double WebAudioOut::synthesize_next() {
  const double start = emscripten_get_now();
  if (ready_) return 0;
  const int output_rate = vantrel_host_audio_rate();
  if (output_rate <= 0) {
    ready_ = true;
    log_.log("audio: Web Audio is unavailable; the game runs without sound");
    waiting_loops_.clear();
    return 0;
  }
  const auto names = scenes::sound_names();
  const std::string clip(names[next_]);
  if (!maker_) maker_ = std::make_unique<scenes::SoundMaker>(clip, synthesis_rate(output_rate));
  maker_->step();
  if (!maker_->done()) return emscripten_get_now() - start;
  const scenes::SoundBuffer sound = std::exchange(maker_, nullptr)->take();
  vantrel_host_audio_buffer(clip.c_str(), sound.sample_rate, sound.samples.data(),
                            static_cast<int>(sound.samples.size()));
  clips_.insert(clip);
  // A loop that waited for this sound plays now.
  for (auto it = waiting_loops_.begin(); it != waiting_loops_.end();) {
    if (it->second == clip) {
      vantrel_host_audio_play(it->first, clip.c_str(), 1);
      it = waiting_loops_.erase(it);
    } else {
      ++it;
    }
  }
  ready_ = ++next_ == names.size();
  if (ready_) waiting_loops_.clear();
  return emscripten_get_now() - start;
}

void WebAudioOut::play(const void* source, const std::string& object_name, const std::string& clip, bool loop) {
  if (!ready_ && !clips_.count(clip)) {
    if (loop) waiting_loops_[id_of(source)] = clip;
    return;
  }
  if (!clips_.count(clip)) {
    if (vantrel_host_audio_rate() > 0)
      log_.error("audio: " + object_name + " plays \"" + clip + "\", which is no sound of the game");
    return;
  }
  vantrel_host_audio_play(id_of(source), clip.c_str(), loop ? 1 : 0);
}

void WebAudioOut::stop(const void* source, const std::string&) {
  waiting_loops_.erase(id_of(source));
  vantrel_host_audio_stop(id_of(source));
}

// A loop ends with its source; a one-shot plays out, as a sound of a closed scene does.
void WebAudioOut::release(const void* source) {
  waiting_loops_.erase(id_of(source));
  vantrel_host_audio_release(id_of(source));
}

void WebAudioOut::set_master_volume(float volume) { vantrel_host_audio_volume(volume); }

}  // namespace vantrel::web
