#include "app/native/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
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
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_ != 0) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_ != 0) SDL_UnlockAudioDevice(device_);
  }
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

std::uint64_t ticksOf(std::uint64_t samples) {
  return samples * 1000 / synth::kSampleRate;
}

}  // namespace

SdlAudio::SdlAudio(std::ostream& errors, std::chrono::milliseconds quietTime)
    : errors_(errors), quietTime_(quietTime), sounds_(bankSounds()), movedAt_(SDL_GetTicks64()) {}

SdlAudio::~SdlAudio() {
  if (device_ != 0) sleep();
}

bool SdlAudio::renderSome(std::chrono::microseconds budget) {
  if (!driverKnown_) wake();
  return silent() || sounds_.renderSome(budget);
}

bool SdlAudio::wake() {
  if (device_ != 0) return true;
  if (noDevice_) return false;
  catchUp();
  {
    const QuietErrors quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      const SDL_AudioSpec want = wanted(this, &SdlAudio::pull);
      SDL_AudioSpec have{};
      device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
      if (device_ == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }
  if (device_ == 0) {
    // Once it failed, it is not tried again: each try would cost a tap its answer's time.
    noDevice_ = true;
    errors_ << "roomlock: no audio device (" << SDL_GetError() << "); playing without sound\n";
    return false;
  }
  if (!driverKnown_) {
    driverKnown_ = true;
    // Later wakes go straight to the driver that worked instead of probing every one again.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, SDL_GetCurrentAudioDriver());
  }
  noteHeard();
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::sleep() {
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  movedAt_ = SDL_GetTicks64();
}

void SdlAudio::catchUp() {
  const std::uint64_t now = SDL_GetTicks64();
  mixer_.skip(static_cast<std::size_t>((now - movedAt_) * synth::kSampleRate / 1000));
  movedAt_ = now;
}

void SdlAudio::noteHeard() {
  const std::uint64_t now = SDL_GetTicks64();
  heardUntil_ =
      mixer_.volume() > 0 ? now + ticksOf(mixer_.samplesLeft()) : std::min(heardUntil_, now);
}

std::optional<std::chrono::milliseconds> SdlAudio::sleepWhenQuiet() {
  if (device_ == 0) return std::nullopt;
  const std::uint64_t now = SDL_GetTicks64();
  const std::uint64_t shutAt = heardUntil_ + static_cast<std::uint64_t>(quietTime_.count());
  if (now < shutAt) return std::chrono::milliseconds(shutAt - now);
  sleep();
  return std::nullopt;
}

platform::PlaybackId SdlAudio::play(int id, std::string_view, int repeats) {
  if (mixer_.volume() > 0) wake();
  if (silent() || id < 0 || id >= sounds_.count()) return mixer_.play({}, repeats);
  // Rendering happens outside the lock: the audio thread never reads a sound being made.
  const auto samples = sounds_.finish(id);
  if (device_ == 0) catchUp();
  const DeviceLock lock(device_);
  const platform::PlaybackId playback = mixer_.play(samples, repeats);
  noteHeard();
  return playback;
}

void SdlAudio::stop(platform::PlaybackId playback, std::string_view) {
  if (device_ == 0) catchUp();
  const DeviceLock lock(device_);
  mixer_.stop(playback);
  noteHeard();
}

void SdlAudio::setVolume(double volume) {
  if (device_ == 0) catchUp();
  {
    const DeviceLock lock(device_);
    mixer_.setVolume(static_cast<float>(volume));
    noteHeard();
  }
  if (volume > 0 && mixer_.voiceCount() > 0 && !silent()) wake();
}

void SDLCALL SdlAudio::pull(void* self, Uint8* stream, int bytes) {
  // SDL holds the device lock around the callback.
  auto* out = reinterpret_cast<float*>(stream);
  static_cast<SdlAudio*>(self)->mixer_.mix(
      std::span<float>(out, static_cast<std::size_t>(bytes) / sizeof(float)));
}
