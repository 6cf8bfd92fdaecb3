// WebAudio: the game's sound in the browser. Each sound is handed to the page once, as an
// AudioBuffer, when it is first played; every play is a buffer source of its own, looped for its
// repeats, through one gain that is the global volume. The browser mixes them on its audio
// thread, so a long frame on the page never breaks up the music.
//
// The sounds are synthesized after the first frame, a slice between frames; a sound played
// before its turn is made on the spot, so nothing is ever skipped. Browsers keep audio closed
// until the player touches the page: the page opens it on the first touch, and a playback begun
// before then that would still be playing (the music) starts with it.
#pragma once

#include <chrono>
#include <vector>

#include "platform/audio.h"
#include "synth/sound_renderer.h"

namespace web {

class WebAudio : public platform::Audio {
 public:
  WebAudio();

  // Renders sounds for about `budget`; true once all are ready.
  bool renderSome(std::chrono::microseconds budget) { return sounds_.renderSome(budget); }

  platform::PlaybackId play(int id, std::string_view member, int repeats) override;
  void stop(platform::PlaybackId playback, std::string_view member) override;
  void setVolume(double volume) override;

 private:
  synth::SoundRenderer sounds_;
  std::vector<bool> onPage_;  // by sound: its AudioBuffer is made
  platform::PlaybackId next_ = 1;
};

}  // namespace web
