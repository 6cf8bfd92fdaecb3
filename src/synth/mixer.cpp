/*
 * Sums the playing voices as floats at 16-bit scale; only the finished total is multiplied by the
 * volume and clamped, so voices that cancel each other are not cut off first.
 */
#include "synth/mixer.h"

#include <algorithm>

namespace synth {

VoiceId Mixer::play(std::span<const std::int16_t> samples, int times) {
  const VoiceId id = nextId_++;
  if (!samples.empty()) voices_.push_back({id, samples, 0, std::max(times, 1)});
  return id;
}

void Mixer::stop(VoiceId voice) {
  std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Voice& voice : voices_) {
    std::size_t written = 0;
    while (written < out.size() && voice.timesLeft > 0) {
      // Stops at the nearer end: with 100 samples to fill and 30 left in the voice, 30 are added,
      // then the next pass begins the repeat.
      const std::size_t run = std::min(out.size() - written, voice.samples.size() - voice.position);
      for (std::size_t i = 0; i < run; ++i)
        out[written + i] += static_cast<float>(voice.samples[voice.position + i]);
      written += run;
      voice.position += run;
      if (voice.position == voice.samples.size()) {
        voice.position = 0;
        --voice.timesLeft;
      }
    }
  }
  // Erasing inside the loop would invalidate its iterators.
  std::erase_if(voices_, [](const Voice& v) { return v.timesLeft == 0; });
  const float scale = volume_ / 32768.0f;
  for (float& sample : out)
    sample = std::clamp(sample * scale, -1.0f, 1.0f);
}

}  // namespace synth
