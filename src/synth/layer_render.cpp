#include "synth/layer_render.h"

#include <algorithm>
#include <vector>

#include "synth/dsp.h"
#include "synth/portable_math.h"

namespace synth {

namespace {

int samplesOf(float seconds) {
  return static_cast<int>(std::max(seconds, 0.0f) * kSampleRate + 0.5f);
}

int instanceLength(const Layer& layer) {
  return samplesOf(layer.attack) + samplesOf(layer.hold) + std::max(samplesOf(layer.decay), 1);
}

// The factor that takes a glide from its start to its end in `steps` steps.
float stepRatio(Glide glide, int steps) {
  if (glide.to <= 0 || glide.to == glide.from || steps <= 1) return 1.0f;
  return exp2(log2(glide.to / glide.from) / static_cast<float>(steps - 1));
}

// Vibrato, tremolo and a moving cutoff change slowly against the sample rate: they are worked
// out every few samples, which sounds the same and saves most of the work of a step.
constexpr int kControlEvery = 16;

// One sounding of the layer, `pitchFactor` times its pitch, worked out a block at a time.
void renderInstance(const Layer& layer, float pitchFactor, std::uint32_t seed,
                    std::vector<float>& out) {
  Envelope envelope(samplesOf(layer.attack), samplesOf(layer.hold), samplesOf(layer.decay));
  const int length = envelope.length();
  out.resize(length);
  Oscillator oscillator(layer.wave, seed);
  Filter filter(layer.pass);
  float hz = layer.pitch.from * pitchFactor;
  const float glide = stepRatio(layer.pitch, length);
  float cutoff = layer.cutoff.from;
  const int blocks = (length + kControlEvery - 1) / kControlEvery;
  const float sweep = stepRatio(layer.cutoff, blocks);
  const float vibratoStep = layer.vibratoHz * kControlEvery / kSampleRate;
  const float tremoloStep = layer.tremoloHz * kControlEvery / kSampleRate;
  float vibratoPhase = 0, tremoloPhase = 0;
  for (int begin = 0; begin < length; begin += kControlEvery) {
    const std::span<float> block(out.data() + begin, std::min(kControlEvery, length - begin));
    float bend = 1;
    if (layer.vibrato != 0) {
      bend = exp2(layer.vibrato / 12.0f * sinTurns(vibratoPhase));
      vibratoPhase += vibratoStep;
    }
    oscillator.run(block, hz, glide, bend);
    if (layer.pass != Pass::kNone) {
      filter.tune(cutoff, layer.q);
      filter.run(block);
      cutoff *= sweep;
    }
    if (layer.tremolo != 0) {
      const float level = 1.0f - layer.tremolo * 0.5f * (1.0f - sinTurns(tremoloPhase + 0.25f));
      for (float& x : block)
        x *= level;
      tremoloPhase += tremoloStep;
    }
    envelope.apply(block);
  }
}

}  // namespace

int recipeLength(const Recipe& recipe) {
  if (recipe.loopSeconds > 0) return samplesOf(recipe.loopSeconds);
  int length = 1;
  for (const Layer& layer : recipe.layers) {
    const float lastStart =
        layer.at + static_cast<float>(std::max(layer.times, 1) - 1) * layer.every + layer.jitter;
    length = std::max(length, samplesOf(lastStart) + instanceLength(layer));
  }
  return length;
}

void addLayer(const Layer& layer, std::uint32_t seed, bool loop, std::span<float> out) {
  Random random(seed);
  std::vector<float> instance;
  // A repeat sounds the same as the one before unless its pitch or its noise is drawn anew;
  // echoes of a note are then copies, which keeps the music cheap to render.
  const bool drawn = layer.spread > 0 || layer.wave == Wave::kNoise || layer.wave == Wave::kDust;
  float gain = layer.gain;
  for (int repeat = 0; repeat < std::max(layer.times, 1); ++repeat) {
    const float semitones = layer.spread > 0 ? random.unit() * layer.spread : 0.0f;
    const float late = layer.jitter > 0 ? random.unit() * layer.jitter : 0.0f;
    const std::uint32_t noiseSeed = random.next();
    if (repeat == 0 || drawn) renderInstance(layer, exp2(semitones / 12.0f), noiseSeed, instance);
    // Added in stretches that stop at the end of the buffer; a loop goes on from its start.
    std::size_t at = samplesOf(layer.at + static_cast<float>(repeat) * layer.every + late);
    std::size_t done = 0;
    if (loop) at %= out.size();
    while (done < instance.size() && at < out.size()) {
      const std::size_t run = std::min(instance.size() - done, out.size() - at);
      for (std::size_t i = 0; i < run; ++i)
        out[at + i] += gain * instance[done + i];
      done += run;
      at = loop ? 0 : out.size();
    }
    gain *= layer.fade;
  }
}

}  // namespace synth
