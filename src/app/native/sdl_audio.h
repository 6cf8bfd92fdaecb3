// SdlAudio: the game's sound on an SDL2 audio device. The sounds are synthesized after the
// first frame, a slice between frames; SDL's audio thread pulls the mix through a callback, and
// the mixer is shared with it under a lock of our own.
//
// SDL's audio thread wakes for every buffer even while the device is paused, and its hot-plug
// thread polls for as long as its audio is initialised: so once nothing has been audible for a
// while, SDL's audio is shut down altogether, and the next sound that can be heard starts it
// again. Opening and closing a device takes a driver tens of milliseconds at times (closing
// waits for SDL's thread to finish its buffer), so both happen on a thread of our own that
// sleeps in between, never on the game's: a tap's answer is not held up, and its sound comes
// that much later instead. Voices that play on silently while the audio sleeps (the music with
// the game in the background) are moved on by the time that passed, as if they had been mixed.
//
//   SdlAudio audio(std::cerr);           // before the game starts; it is its platform::Audio
//   each frame: if (!audio.renderSome(std::chrono::milliseconds(4))) keep frames coming;
//               sleep at most audio.sleepWhenQuiet() before asking again
#pragma once

#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "synth/mixer.h"
#include "synth/sound_renderer.h"

class SdlAudio : public platform::Audio {
 public:
  // How long the device stays open after the last sound that could be heard: taps come in
  // bursts, and each start of SDL's audio delays the sound that starts it.
  static constexpr std::chrono::milliseconds kQuietTime{2000};

  // Opens nothing yet: the first call of any kind, renderSome() after the first frame in the
  // window, looks for a device. Without one the game runs silently, after one line on `errors`.
  explicit SdlAudio(std::ostream& errors, std::chrono::milliseconds quietTime = kQuietTime);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Renders sounds for about `budget`; true once all are ready, and at once when silent. A
  // sound played before its turn is rendered on the spot, so nothing is ever skipped.
  bool renderSome(std::chrono::microseconds budget);
  bool silent() const;
  // Whether SDL's audio runs now: a device open and its thread mixing.
  bool awake() const;

  // Puts SDL's audio to sleep once nothing has been audible for the quiet time. Returns how
  // long until it should be called again, or nothing while the audio sleeps: only a play or a
  // volume change, both from the game, can wake it.
  std::optional<std::chrono::milliseconds> sleepWhenQuiet();

  platform::PlaybackId play(int id, std::string_view member, int repeats) override;
  void stop(platform::PlaybackId playback, std::string_view member) override;
  void setVolume(double volume) override;

 private:
  static void SDLCALL pull(void* self, Uint8* stream, int bytes);
  // The first look for a device, on the game's thread; starts the switching thread after it.
  void look();
  bool openDevice();
  void closeDevice();
  void switchDevice();
  // The rest hold `mutex_`.
  void want(bool awake);
  // While the audio sleeps: moves the voices on by the time since they were last moved.
  void catchUp(std::uint64_t now);
  // After any change to the mixer: until when something can be heard.
  void noteHeard(std::uint64_t now);
  void sayFailure();

  std::ostream& errors_;
  const std::chrono::milliseconds quietTime_;
  synth::SoundRenderer sounds_;  // the game's thread alone
  bool looked_ = false;          // the game's thread alone

  // The mixer and all below; the audio callback holds it while mixing.
  mutable std::mutex mutex_;
  std::condition_variable switchWanted_;
  synth::Mixer mixer_;
  bool noDevice_ = false;  // none opened: silent for the rest of the run
  std::string failure_;    // why a later start failed, for the game's thread to print
  bool wantAwake_ = false;
  bool awake_ = false;
  bool stopping_ = false;
  std::uint64_t movedAt_ = 0;     // SDL ticks the sleeping voices were last moved on at
  std::uint64_t heardUntil_ = 0;  // SDL ticks

  SDL_AudioDeviceID device_ = 0;  // the switching thread's, once it runs
  std::thread switcher_;
};
