#include "app/native/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <span>

#include "app/bank_sounds.h"

namespace {

// The mixer's output as it is: mono floats at the synthesizer's rate. SDL converts to whatever
// the device wants, and a short buffer keeps a tap and its sound together (23 ms).
SDL_AudioSpec wanted(void* self, SDL_AudioCallback callback) {
  SDL_AudioSpec spec{};
  spec.freq = synth::kSampleRate;
  spec.format = AUDIO_F32SYS;
  spec.channels = 1;
  spec.samples = 512;
  spec.callback = callback;
  spec.userdata = self;
  return spec;
}

// Holds the device lock for a scope: the audio thread cannot mix meanwhile.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) { SDL_LockAudioDevice(device); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// Holds back what is written to standard error for a scope. The sound libraries under SDL print
// their own complaints while SDL probes them (ALSA: eight lines on a machine with no sound
// card); the one line we print says all of it.
class QuietErrors {
 public:
  QuietErrors() : saved_(dup(STDERR_FILENO)) {
    std::fflush(stderr);
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietErrors() {
    std::fflush(stderr);
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietErrors(const QuietErrors&) = delete;
  QuietErrors& operator=(const QuietErrors&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlAudio::SdlAudio(std::ostream& errors) : sounds_(bankSounds()) {
  {
    const QuietErrors quiet;
    audioInitialised_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (audioInitialised_) {
      const SDL_AudioSpec want = wanted(this, &SdlAudio::pull);
      SDL_AudioSpec have{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
  }
  if (device_ == 0) {
    errors << "roomlock: no audio device (" << SDL_GetError() << "); playing without sound\n";
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioInitialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::renderSome(std::chrono::microseconds budget) {
  return silent() || sounds_.renderSome(budget);
}

platform::PlaybackId SdlAudio::play(int id, std::string_view, int repeats) {
  if (silent() || id < 0 || id >= sounds_.count()) return mixer_.play({}, repeats);
  // Rendering happens outside the lock: the audio thread never reads a sound being made.
  const auto samples = sounds_.finish(id);
  const DeviceLock lock(device_);
  return mixer_.play(samples, repeats);
}

void SdlAudio::stop(platform::PlaybackId playback, std::string_view) {
  if (silent()) return;
  const DeviceLock lock(device_);
  mixer_.stop(playback);
}

void SdlAudio::setVolume(double volume) {
  if (silent()) return;
  const DeviceLock lock(device_);
  mixer_.setVolume(static_cast<float>(volume));
}

void SDLCALL SdlAudio::pull(void* self, Uint8* stream, int bytes) {
  // SDL holds the device lock around the callback.
  auto* out = reinterpret_cast<float*>(stream);
  static_cast<SdlAudio*>(self)->mixer_.mix(
      std::span<float>(out, static_cast<std::size_t>(bytes) / sizeof(float)));
}
