#include "synth/portable_math.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace synth {

namespace {

constexpr float kLn2 = 0.693147181f;
constexpr float kLog2e = 1.44269504f;

// A float's bits and back. (std::bit_cast is missing from the browser build's library.)
std::uint32_t bitsOf(float x) {
  std::uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits;
}

float floatOf(std::uint32_t bits) {
  float x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}

// 2 to the power `exponent`, exactly, for exponents a float can hold.
float powerOfTwo(int exponent) {
  return floatOf(static_cast<std::uint32_t>(exponent + 127) << 23);
}

}  // namespace

float exp2(float x) {
  x = std::clamp(x, -100.0f, 100.0f);
  const float whole = floorOf(x);
  const float y = (x - whole) * kLn2;
  const float fraction =
      1.0f +
      y * (1.0f +
           y * (1.0f / 2 +
                y * (1.0f / 6 +
                     y * (1.0f / 24 + y * (1.0f / 120 + y * (1.0f / 720 + y * (1.0f / 5040)))))));
  return fraction * powerOfTwo(static_cast<int>(whole));
}

float log2(float x) {
  // The exponent and mantissa straight from the bits, x = mantissa · 2^exponent.
  const auto bits = bitsOf(x);
  int exponent = static_cast<int>((bits >> 23) & 0xFF) - 126;
  float mantissa = floatOf((bits & 0x807FFFFFu) | 0x3F000000u);  // [0.5, 1)
  // Centre the mantissa on 1 so the series in y converges in a few terms.
  if (mantissa < 0.70710678f) {
    mantissa *= 2.0f;
    exponent -= 1;
  }
  const float y = (mantissa - 1.0f) / (mantissa + 1.0f);
  const float y2 = y * y;
  const float ln = 2.0f * y * (1.0f + y2 * (1.0f / 3 + y2 * (1.0f / 5 + y2 * (1.0f / 7))));
  return static_cast<float>(exponent) + ln * kLog2e;
}

}  // namespace synth
