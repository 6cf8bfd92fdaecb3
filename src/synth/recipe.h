// A sound as data: a few layers, each one oscillator or noise source shaped by a filter and an
// envelope, added together and scaled to a peak level. The effects are tables of layers; the
// music is a score turned into layers.
#pragma once

#include <cstdint>
#include <vector>

namespace synth {

// Every sound is mono at this rate: enough for room noises and soft music, and half the
// memory of CD quality.
inline constexpr int kSampleRate = 22050;

enum class Wave : std::uint8_t {
  kSine,
  kTriangle,
  kSquare,
  kSaw,    // at a few dozen hertz, through a resonant band: a creak, a zip, an engine
  kNoise,  // white
  kDust,   // random clicks, `pitch` of them a second: crackle, grit, scraping
};

enum class Pass : std::uint8_t { kNone, kLow, kHigh, kBand };

// A value that moves exponentially from `from` to `to` over the layer's length.
struct Glide {
  float from = 440;
  float to = 0;  // 0: stays at `from`
};

struct Layer {
  Wave wave = Wave::kSine;
  Glide pitch = {440};  // Hz
  Pass pass = Pass::kNone;
  Glide cutoff = {1000};  // Hz, the filter's corner or centre
  float q = 0.7f;         // the filter's resonance
  float at = 0;           // s after the sound starts
  float attack = 0.002f;  // s, a straight rise
  float hold = 0;         // s at full level
  float decay = 0.1f;     // s, a fall to silence
  float gain = 1;
  float vibratoHz = 0;
  float vibrato = 0;  // semitones either way
  float tremoloHz = 0;
  float tremolo = 0;  // share of the level it takes away, 0 to 1
  // The layer again, `times` in all, `every` seconds apart: ratchets, shards, bubbles, echoes.
  int times = 1;
  float every = 0;   // s
  float fade = 1;    // each repeat's gain is the one before times this
  float spread = 0;  // each repeat up to this many semitones higher, at random
  float jitter = 0;  // each repeat up to this many s late, at random
};

struct Recipe {
  float level = 0.8f;  // peak after rendering, of full scale
  // 0: a one-shot as long as its layers. Otherwise a loop of this length, whose layers that run
  // past the end carry on from its start, so the loop repeats without a seam.
  float loopSeconds = 0;
  std::vector<Layer> layers;
};

}  // namespace synth
