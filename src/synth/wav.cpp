#include "synth/wav.h"

#include <string_view>

namespace synth {

namespace {

// The format is little-endian whatever the machine is.
void put(std::ostream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i)
    out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void tag(std::ostream& out, std::string_view fourCharacters) {
  out.write(fourCharacters.data(), 4);
}

}  // namespace

void writeWav(std::ostream& out, std::span<const std::int16_t> samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag(out, "RIFF");
  put(out, 36 + dataBytes, 4);
  tag(out, "WAVE");
  tag(out, "fmt ");
  put(out, 16, 4);  // size of the format chunk
  put(out, 1, 2);   // PCM
  put(out, 1, 2);   // mono
  put(out, sampleRate, 4);
  put(out, sampleRate * 2, 4);  // bytes a second
  put(out, 2, 2);               // bytes a frame
  put(out, 16, 2);              // bits a sample
  tag(out, "data");
  put(out, dataBytes, 4);
  for (std::int16_t sample : samples)
    put(out, static_cast<std::uint16_t>(sample), 2);
}

}  // namespace synth
