// SdlAudio: the game's sound on an SDL2 audio device. The sounds are synthesized after the
// first frame, a slice between frames; SDL's audio thread pulls the mix through a callback, and
// every call from the game holds the device lock while it touches the mixer.
//
// SDL's audio thread wakes for every buffer even while the device is paused, and its hot-plug
// thread polls for as long as its audio is initialised: so once nothing has been audible for a
// while, SDL's audio is shut down altogether, and the next sound that can be heard starts it
// again. The voices that play on silently meanwhile (the music with the game in the
// background) are moved on by the time that passed, as if they had been mixed.
//
//   SdlAudio audio(std::cerr);           // before the game starts; it is its platform::Audio
//   each frame: if (!audio.renderSome(std::chrono::milliseconds(4))) keep frames coming;
//               sleep at most audio.sleepWhenQuiet() before asking again
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>

#include "platform/audio.h"
#include "synth/mixer.h"
#include "synth/sound_renderer.h"

class SdlAudio : public platform::Audio {
 public:
  // How long the device stays open after the last sound that could be heard: taps come in
  // bursts, and each start of SDL's audio costs a little before the sound is heard.
  static constexpr std::chrono::milliseconds kQuietTime{2000};

  // Opens nothing yet: the first renderSome() looks for a device, after the first frame. Without
  // one the game runs silently, after one line on `errors`.
  explicit SdlAudio(std::ostream& errors, std::chrono::milliseconds quietTime = kQuietTime);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Renders sounds for about `budget`; true once all are ready, and at once when silent. A
  // sound played before its turn is rendered on the spot, so nothing is ever skipped.
  bool renderSome(std::chrono::microseconds budget);
  bool silent() const { return noDevice_; }
  // Whether SDL's audio runs now (a device is open and its thread mixing).
  bool awake() const { return device_ != 0; }

  // Shuts SDL's audio down once nothing has been audible for the quiet time. Returns how long
  // until it should be called again, or nothing while the audio sleeps: only a play or a volume
  // change, both from the game, can wake it.
  std::optional<std::chrono::milliseconds> sleepWhenQuiet();

  platform::PlaybackId play(int id, std::string_view member, int repeats) override;
  void stop(platform::PlaybackId playback, std::string_view member) override;
  void setVolume(double volume) override;

 private:
  static void SDLCALL pull(void* self, Uint8* stream, int bytes);
  bool wake();
  void sleep();
  // While asleep: moves the voices on by the time since they were last moved.
  void catchUp();
  // After any change to the mixer: until when something can be heard.
  void noteHeard();

  std::ostream& errors_;
  const std::chrono::milliseconds quietTime_;
  synth::SoundRenderer sounds_;
  synth::Mixer mixer_;
  bool driverKnown_ = false;  // a device has been opened once
  bool noDevice_ = false;     // none opened: silent for the rest of the run
  SDL_AudioDeviceID device_ = 0;
  std::uint64_t movedAt_ = 0;     // SDL ticks the sleeping voices were last moved on at
  std::uint64_t heardUntil_ = 0;  // SDL ticks
};
