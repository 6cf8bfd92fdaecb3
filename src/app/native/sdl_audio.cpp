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

std::string noDeviceLine() {
  return std::string("roomlock: no audio device (") + SDL_GetError() + "); playing without sound\n";
}

}  // namespace

SdlAudio::SdlAudio(std::ostream& errors, std::chrono::milliseconds quietTime)
    : errors_(errors), quietTime_(quietTime), sounds_(bankSounds()), movedAt_(SDL_GetTicks64()) {}

SdlAudio::~SdlAudio() {
  if (switcher_.joinable()) {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    switchWanted_.notify_one();
    switcher_.join();
  }
  if (device_ != 0) closeDevice();
}

bool SdlAudio::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  const SDL_AudioSpec want = wanted(this, &SdlAudio::pull);
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::closeDevice() {
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::look() {
  if (looked_) return;
  looked_ = true;
  bool opened = false;
  {
    const QuietErrors quiet;
    opened = openDevice();
  }
  const std::lock_guard lock(mutex_);
  if (!opened) {
    // Once it failed, it is not tried again: each try would cost time for nothing.
    noDevice_ = true;
    errors_ << noDeviceLine();
    return;
  }
  // Later starts go straight to the driver that worked instead of probing every one again.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, SDL_GetCurrentAudioDriver());
  wantAwake_ = awake_ = true;
  noteHeard(SDL_GetTicks64());
  switcher_ = std::thread([this] { switchDevice(); });
}

void SdlAudio::switchDevice() {
  std::unique_lock lock(mutex_);
  for (;;) {
    switchWanted_.wait(lock, [&] { return stopping_ || wantAwake_ != awake_; });
    if (stopping_) {
      // SDL keeps state per thread (its error text) that it frees by itself only for the
      // threads it started.
      SDL_TLSCleanup();
      return;
    }
    // SDL's audio thread takes the lock to mix: none of SDL's calls may be made holding it.
    const bool opening = wantAwake_;
    lock.unlock();
    const bool done = opening ? openDevice() : (closeDevice(), true);
    const std::string failure = done ? "" : noDeviceLine();
    lock.lock();
    const std::uint64_t now = SDL_GetTicks64();
    if (!done) {
      noDevice_ = true;
      failure_ = failure;
      wantAwake_ = false;
      continue;
    }
    awake_ = opening;
    if (opening) {
      noteHeard(now);
    } else {
      movedAt_ = now;
    }
  }
}

void SdlAudio::want(bool awake) {
  if (noDevice_ || wantAwake_ == awake) return;
  wantAwake_ = awake;
  switchWanted_.notify_one();
}

void SdlAudio::catchUp(std::uint64_t now) {
  // Waking, the voices wait for the device: the sound that woke it is delayed, not cut.
  if (awake_ || wantAwake_) return;
  mixer_.skip(static_cast<std::size_t>((now - movedAt_) * synth::kSampleRate / 1000));
  movedAt_ = now;
}

void SdlAudio::noteHeard(std::uint64_t now) {
  heardUntil_ =
      mixer_.volume() > 0 ? now + ticksOf(mixer_.samplesLeft()) : std::min(heardUntil_, now);
}

void SdlAudio::sayFailure() {
  if (failure_.empty()) return;
  errors_ << failure_;
  failure_.clear();
}

bool SdlAudio::renderSome(std::chrono::microseconds budget) {
  look();
  {
    const std::lock_guard lock(mutex_);
    sayFailure();
  }
  return silent() || sounds_.renderSome(budget);
}

bool SdlAudio::silent() const {
  const std::lock_guard lock(mutex_);
  return noDevice_;
}

bool SdlAudio::awake() const {
  const std::lock_guard lock(mutex_);
  return awake_;
}

std::optional<std::chrono::milliseconds> SdlAudio::sleepWhenQuiet() {
  look();
  const std::lock_guard lock(mutex_);
  sayFailure();
  if (!wantAwake_) return std::nullopt;
  const std::uint64_t now = SDL_GetTicks64();
  const std::uint64_t sleepAt = heardUntil_ + static_cast<std::uint64_t>(quietTime_.count());
  if (now < sleepAt) return std::chrono::milliseconds(sleepAt - now);
  want(false);
  return std::nullopt;
}

platform::PlaybackId SdlAudio::play(int id, std::string_view, int repeats) {
  look();
  // Rendering happens outside the lock: the audio thread never waits for a sound being made.
  const bool playable = !silent() && id >= 0 && id < sounds_.count();
  const auto samples = playable ? sounds_.finish(id) : std::span<const std::int16_t>();
  const std::lock_guard lock(mutex_);
  const std::uint64_t now = SDL_GetTicks64();
  catchUp(now);
  const platform::PlaybackId playback = mixer_.play(samples, repeats);
  noteHeard(now);
  if (mixer_.volume() > 0 && mixer_.voiceCount() > 0) want(true);
  return playback;
}

void SdlAudio::stop(platform::PlaybackId playback, std::string_view) {
  look();
  const std::lock_guard lock(mutex_);
  const std::uint64_t now = SDL_GetTicks64();
  catchUp(now);
  mixer_.stop(playback);
  noteHeard(now);
}

void SdlAudio::setVolume(double volume) {
  look();
  const std::lock_guard lock(mutex_);
  const std::uint64_t now = SDL_GetTicks64();
  catchUp(now);
  mixer_.setVolume(static_cast<float>(volume));
  noteHeard(now);
  if (volume > 0 && mixer_.voiceCount() > 0) want(true);
}

void SDLCALL SdlAudio::pull(void* self, Uint8* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  auto* out = reinterpret_cast<float*>(stream);
  const std::lock_guard lock(audio.mutex_);
  audio.mixer_.mix(std::span<float>(out, static_cast<std::size_t>(bytes) / sizeof(float)));
}
