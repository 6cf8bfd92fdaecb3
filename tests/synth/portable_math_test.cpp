/*
 * Checks the synthesizer's sine, power and logarithm against the standard library, and two note
 * frequencies.
 */
#include "synth/portable_math.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(PortableMathTest, AgreesWithTheLibraryOverTheRangesTheSynthesizerUses) {
  for (float turns : {-2.3f, -0.75f, -0.25f, 0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.75f, 0.99f, 7.4f}) {
    EXPECT_NEAR(synth::sinTurns(turns), std::sin(2.0 * M_PI * turns), 2e-6) << turns;
  }
  for (float x : {-80.0f, -8.0f, -1.5f, -0.01f, 0.0f, 0.5f, 1.0f, 3.99f, 12.0f}) {
    // A ratio makes the tolerance relative; at -80 an absolute one would accept zero.
    EXPECT_NEAR(synth::exp2(x) / std::exp2(x), 1.0, 3e-6) << x;
  }
  for (float x : {1e-6f, 0.3f, 0.7071f, 1.0f, 1.5f, 2.0f, 440.0f, 22050.0f}) {
    EXPECT_NEAR(synth::log2(x), std::log2(x), 2e-6) << x;
  }
  EXPECT_NEAR(synth::noteHz(69), 440.0f, 1e-3);
  // Twelve semitones below 69 halves 440.
  EXPECT_NEAR(synth::noteHz(57), 220.0f, 1e-3);
}

}  // namespace
