// WebAudio: the game's sound in the browser. The sounds are synthesized after the first frame, a
// slice between frames; the page pulls the mix from the mixer on the main thread (a script
// processor at the synthesizer's rate), so nothing here needs a lock. Browsers keep audio
// closed until the player touches the page: the page opens it on the first touch.
#pragma once

#include <chrono>
#include <vector>

#include "platform/audio.h"
#include "synth/mixer.h"
#include "synth/sound_renderer.h"

namespace web {

class WebAudio : public platform::Audio {
 public:
  WebAudio();
  ~WebAudio() override;
  WebAudio(const WebAudio&) = delete;
  WebAudio& operator=(const WebAudio&) = delete;

  // Renders sounds for about `budget`; true once all are ready. A sound played before its turn
  // is rendered on the spot, so nothing is ever skipped.
  bool renderSome(std::chrono::microseconds budget) { return sounds_.renderSome(budget); }

  platform::PlaybackId play(int id, std::string_view member, int repeats) override;
  void stop(platform::PlaybackId playback, std::string_view member) override;
  void setVolume(double volume) override { mixer_.setVolume(static_cast<float>(volume)); }

  // The next `frames` samples of the mix, for the page.
  const float* mix(int frames);

 private:
  synth::SoundRenderer sounds_;
  synth::Mixer mixer_;
  std::vector<float> out_;
};

}  // namespace web
