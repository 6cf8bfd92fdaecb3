/*
 * Keeps a list of playing voices, each a position in borrowed samples and a count of plays left.
 * mix() sums them into the output, while skip() reaches the same positions by arithmetic alone.
 * Both drop spent voices before returning, so between calls every voice has a play left and a
 * position inside its samples.
 */
#include "synth/mixer.h"

#include <algorithm>

namespace synth {

VoiceId Mixer::play(std::span<const std::int16_t> samples, int times) {
  const VoiceId id = nextId_++;
  // A voice with no samples would make skip() divide by zero.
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
  std::erase_if(voices_, [](const Voice& v) { return v.timesLeft == 0; });
  const float scale = volume_ / 32768.0f;
  for (float& sample : out)
    sample = std::clamp(sample * scale, -1.0f, 1.0f);
}

void Mixer::skip(std::size_t count) {
  for (Voice& voice : voices_) {
    const std::uint64_t size = voice.samples.size();
    const std::uint64_t at = voice.position + static_cast<std::uint64_t>(count);
    // Capped so timesLeft stops at 0. Size 100, position 30 and count 250 give 280: two wraps,
    // then position 80 if plays remain.
    const std::uint64_t wraps = std::min<std::uint64_t>(at / size, voice.timesLeft);
    voice.timesLeft -= static_cast<int>(wraps);
    voice.position = voice.timesLeft == 0 ? 0 : static_cast<std::size_t>(at % size);
  }
  std::erase_if(voices_, [](const Voice& v) { return v.timesLeft == 0; });
}

std::uint64_t Mixer::samplesLeft() const {
  std::uint64_t left = 0;
  for (const Voice& voice : voices_) {
    const std::uint64_t size = voice.samples.size();
    // Size 100, position 30 and three plays left give 200 + 70 = 270.
    left = std::max(left, (voice.timesLeft - 1) * size + (size - voice.position));
  }
  return left;
}

}  // namespace synth
