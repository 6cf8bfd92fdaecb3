/*
 * Fills blocks with wave samples and works out the coefficients the header's filter and envelope
 * loops use. Pitch, phase and noise state carry over, so consecutive blocks join up. Until tuned,
 * a filter's coefficients are zero and its low and band outputs silent.
 */
#include "synth/dsp.h"

#include <algorithm>
#include <cmath>

#include "synth/portable_math.h"

namespace synth {

// Each wave has its own loop, so the choice of wave is made once a block, not once a sample.
void Oscillator::run(std::span<float> out, float& hz, float glide, float bend) {
  Runner runner{phase_, hz, glide, bend / kSampleRate};
  Random random = random_;
  switch (wave_) {
    case Wave::kNoise:
      for (float& x : out)
        x = random.signedUnit();
      break;
    case Wave::kDust:
      for (float& x : out) {
        // The chance per sample is the rate over kSampleRate, so 60 averages 60 clicks a second.
        x = random.unit() < runner.hz * runner.scale ? random.signedUnit() : 0.0f;
        runner.hz *= glide;
      }
      break;
    case Wave::kSine:
      for (float& x : out)
        x = sinTurns(runner.next().phase);
      break;
    case Wave::kTriangle:
      // Starts at zero like the sine, so a soft attack stays soft.
      for (float& x : out) {
        const float shifted = runner.next().phase + 0.75f;
        x = 4.0f * std::fabs((shifted < 1.0f ? shifted : shifted - 1.0f) - 0.5f) - 1.0f;
      }
      break;
    case Wave::kSquare:
      for (float& x : out) {
        const auto [t, dt] = runner.next();
        // The fall at 0.5 is corrected as a wrap half a turn on: t = 0.5 gives half = 0.
        const float half = t < 0.5f ? t + 0.5f : t - 0.5f;
        x = (t < 0.5f ? 1.0f : -1.0f) + stepCorrection(t, dt) - stepCorrection(half, dt);
      }
      break;
    case Wave::kSaw:
      for (float& x : out) {
        const auto [t, dt] = runner.next();
        x = 2.0f * t - 1.0f - stepCorrection(t, dt);
      }
      break;
  }
  phase_ = runner.phase;
  hz = runner.hz;
  random_ = random;
}

void Filter::tune(float hz, float q) {
  // Caps turns at 0.225, short of the quarter turn where the divisor below reaches zero.
  const float turns = std::clamp(hz, 10.0f, 0.45f * kSampleRate) / (2.0f * kSampleRate);
  const float g = sinTurns(turns) / sinTurns(turns + 0.25f);  // tan(π·hz/rate)
  k_ = 1.0f / q;
  a1_ = 1.0f / (1.0f + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

// An attack of 3 rises 0.25, 0.5, 0.75, then meets full level; the + 1 also lets attack be 0.
Envelope::Envelope(int attack, int hold, int decay)
    : attack_(attack),
      hold_(hold),
      decay_(std::max(decay, 1)),
      riseStep_(1.0f / static_cast<float>(attack + 1)),
      fallStep_(exp2(-8.0f / static_cast<float>(decay_))),
      leftStep_(1.0f / static_cast<float>(decay_)) {}

}  // namespace synth
