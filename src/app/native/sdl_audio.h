// SdlAudio: the game's sound on an SDL2 audio device. The sounds are synthesized after the
// first frame, a slice between frames; SDL's audio thread pulls the mix through a callback, and
// every call from the game holds the device lock while it touches the mixer.
//
//   SdlAudio audio;                      // before the game starts; it is its platform::Audio
//   each frame: if (!audio.renderSome(std::chrono::milliseconds(4))) keep frames coming;
#pragma once

#include <SDL.h>

#include <chrono>
#include <ostream>

#include "platform/audio.h"
#include "synth/mixer.h"
#include "synth/sound_renderer.h"

class SdlAudio : public platform::Audio {
 public:
  // Opens the default device. Without one the game runs silently, after one line on `errors`.
  explicit SdlAudio(std::ostream& errors);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Renders sounds for about `budget`; true once all are ready, and at once when silent. A
  // sound played before its turn is rendered on the spot, so nothing is ever skipped.
  bool renderSome(std::chrono::microseconds budget);
  bool silent() const { return device_ == 0; }

  platform::PlaybackId play(int id, std::string_view member, int repeats) override;
  void stop(platform::PlaybackId playback, std::string_view member) override;
  void setVolume(double volume) override;

 private:
  static void SDLCALL pull(void* self, Uint8* stream, int bytes);

  synth::SoundRenderer sounds_;
  synth::Mixer mixer_;
  bool audioInitialised_ = false;
  SDL_AudioDeviceID device_ = 0;
};
