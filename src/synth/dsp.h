// The building blocks a layer is made of: a seeded noise generator, an oscillator, a resonant
// filter and an envelope. Each is a small state machine run over a block of samples at a time,
// so the choices it makes (which wave, which filter output) are made once a block.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "synth/portable_math.h"
#include "synth/recipe.h"

namespace synth {

// xorshift32: the same numbers on every platform from the same seed, unlike the distributions
// of <random>, whose results the standard leaves to the library.
class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
  std::uint32_t next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // In [0, 1).
  float unit() { return static_cast<float>(next() >> 8) * (1.0f / 16777216.0f); }
  // In [-1, 1).
  float signedUnit() { return unit() * 2.0f - 1.0f; }

 private:
  std::uint32_t state_;
};

class Oscillator {
 public:
  Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), random_(seed) {}

  // Fills `out` with the next samples at `hz` times `bend`, moving `hz` by `glide` after each
  // and leaving it where the block ends. Noise ignores the pitch; dust takes it as clicks a
  // second.
  void run(std::span<float> out, float& hz, float glide, float bend);

 private:
  // The phase and pitch through one run, a local of run() so the loop keeps them in registers
  // rather than going through memory on every sample.
  struct Runner {
    float phase;  // turns, [0, 1)
    float hz;
    float glide;
    float scale;  // bend / sample rate: turns a sample per hertz
    struct Step {
      float phase;  // of this sample
      float dt;     // turns to the next
    };
    Step next() {
      const Step step{phase, std::min(hz * scale, 0.5f)};
      hz *= glide;
      phase += step.dt;
      if (phase >= 1.0f) phase -= 1.0f;
      return step;
    }
  };
  // What takes the step out of a naive saw or square where its phase wraps, so high notes do
  // not alias into whistles (polyBLEP).
  static float stepCorrection(float t, float dt) {
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0.0f;
  }

  Wave wave_;
  Random random_;
  float phase_ = 0;  // turns, [0, 1)
};

// A state-variable filter in its trapezoidal form, which stays stable at any cutoff below the
// Nyquist frequency and while the cutoff moves.
class Filter {
 public:
  explicit Filter(Pass pass) : pass_(pass) {}
  // Sets the corner or centre frequency and the resonance; the state carries over, so the
  // cutoff may move between blocks without a click.
  void tune(float hz, float q);

  void run(std::span<float> block) {
    // The state lives in locals through the loop so it stays in registers.
    float s1 = s1_, s2 = s2_;
    for (float& x : block) {
      const float v3 = x - s2;
      const float band = a1_ * s1 + a2_ * v3;
      const float low = s2 + a2_ * s1 + a3_ * v3;
      s1 = 2.0f * band - s1;
      s2 = 2.0f * low - s2;
      x = pass_ == Pass::kLow    ? low
          : pass_ == Pass::kBand ? k_ * band  // unity gain at the centre, whatever the resonance
          : pass_ == Pass::kHigh ? x - k_ * band - low
                                 : x;
    }
    s1_ = s1;
    s2_ = s2;
  }

 private:
  Pass pass_;
  float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
  float s1_ = 0, s2_ = 0;
};

// A straight rise, a hold, then a fall whose curve is exponential (about 48 dB over the decay)
// bent to reach zero exactly at the end, so a layer never stops on a step.
class Envelope {
 public:
  Envelope(int attack, int hold, int decay);
  int length() const { return attack_ + hold_ + decay_; }

  // Multiplies `block` by the next stretch of the envelope.
  void apply(std::span<float> block) {
    for (float& x : block)
      x *= next();
  }

 private:
  // Steps by addition rather than division: a division a sample was a third of the work.
  float next() {
    const int i = at_++;
    if (i < attack_) return rise_ += riseStep_;
    if (i < attack_ + hold_) return 1.0f;
    if (i >= length()) return 0.0f;
    const float level = fall_ * std::max(left_, 0.0f);
    fall_ *= fallStep_;
    left_ -= leftStep_;
    return level;
  }

  int attack_, hold_, decay_;
  int at_ = 0;
  float rise_ = 0, riseStep_;
  float fall_ = 1, fallStep_;
  float left_ = 1, leftStep_;
};

}  // namespace synth
