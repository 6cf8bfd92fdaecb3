// Writes samples as a WAV file (16-bit PCM, mono), so a person can listen to the synthesizer.
#pragma once

#include <cstdint>
#include <ostream>
#include <span>

namespace synth {

// Leaves `out` failed when a write fails.
void writeWav(std::ostream& out, std::span<const std::int16_t> samples, int sampleRate);

}  // namespace synth
