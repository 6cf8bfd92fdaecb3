/*
 * Writes three samples to a memory stream and checks the WAV header and sample bytes at fixed
 * offsets.
 */
#include "synth/wav.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::uint32_t field(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  // Runs from the last byte, the most significant, so bytes 34 12 give 0x1234.
  for (int i = size - 1; i >= 0; --i)
    value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

TEST(WavTest, WritesAMonoSixteenBitFileWithItsSizesAndLittleEndianSamples) {
  std::ostringstream out;
  synth::writeWav(out, std::vector<std::int16_t>{1, -2, 0x1234}, 22050);
  const std::string bytes = out.str();
  ASSERT_EQ(bytes.size(), 44u + 6u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // Excludes the 8 bytes of tag and size: 50 - 8 = 42.
  EXPECT_EQ(field(bytes, 4, 4), 42u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(field(bytes, 20, 2), 1u);  // PCM
  EXPECT_EQ(field(bytes, 22, 2), 1u);  // mono
  EXPECT_EQ(field(bytes, 24, 4), 22050u);
  // Bytes per second: 22050 samples * 2 bytes.
  EXPECT_EQ(field(bytes, 28, 4), 44100u);
  EXPECT_EQ(field(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(field(bytes, 40, 4), 6u);
  EXPECT_EQ(field(bytes, 44, 2), 1u);
  // -2 in two's complement, read back unsigned.
  EXPECT_EQ(field(bytes, 46, 2), 0xFFFEu);
  EXPECT_EQ(field(bytes, 48, 2), 0x1234u);
}

}  // namespace
