// The few functions of libm that the synthesizer needs, written with + - * / only. The C
// libraries of the native and the browser build may differ in the last bit of sin or exp, and
// a sound is only the same in both builds if every sample is computed the same way.
#pragma once

#include <cmath>
#include <cstdint>

namespace synth {

inline constexpr float kTwoPi = 6.28318531f;

// Exact, and with no call into the library: the build has no rounding instruction to inline.
inline float floorOf(float x) {
  const auto whole = static_cast<float>(static_cast<std::int32_t>(x));
  return whole > x ? whole - 1.0f : whole;
}

// sin(2π·turns), within about 1e-6. Inline and free of branches: it is every step of the sine
// oscillator, whose phase would otherwise keep the branch predictor guessing.
inline float sinTurns(float turns) {
  // With u the phase shifted to [-1/2, 1/2), sin(2π·turns) = -sign(u)·cos(2π(1/4 - |u|)), and
  // the cosine's series is accurate over that quarter turn.
  const float u = turns - floorOf(turns) - 0.5f;
  const float x = (0.25f - std::fabs(u)) * kTwoPi;
  const float x2 = x * x;
  const float cosine =
      1.0f +
      x2 * (-1.0f / 2 +
            x2 * (1.0f / 24 + x2 * (-1.0f / 720 + x2 * (1.0f / 40320 + x2 * (-1.0f / 3628800)))));
  return std::copysign(cosine, -u);
}

// 2 to the power x, within about 2e-6 relative; x is held within [-100, 100].
float exp2(float x);
// The base-2 logarithm of x > 0, within about 1e-6.
float log2(float x);

// The frequency of MIDI note `note` (69 is A at 440 Hz).
inline float noteHz(float note) {
  return 440.0f * exp2((note - 69.0f) / 12.0f);
}

}  // namespace synth
