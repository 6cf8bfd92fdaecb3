#include "synth/sound_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "synth/layer_render.h"
#include "synth/recipes.h"

namespace synth {

namespace {

// Each sound's noise comes from its name, so two sounds built alike still differ.
std::uint32_t seedOf(std::string_view member) {
  std::uint32_t hash = 2166136261u;
  for (char c : member)
    hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

SoundRenderer::SoundRenderer(std::vector<std::string_view> members) {
  sounds_.reserve(members.size());
  for (std::string_view member : members) {
    const Recipe* recipe = findRecipe(member);
    if (recipe == nullptr)
      throw std::invalid_argument("no recipe for sound " + std::string(member));
    // The name is kept as a view, so its characters must outlive the renderer.
    sounds_.push_back({.member = member, .recipe = recipe, .seed = seedOf(member)});
  }
}

bool SoundRenderer::renderSome(std::chrono::microseconds budget) {
  const auto until = std::chrono::steady_clock::now() + budget;
  // The clock is read after a step, so even a zero budget makes progress, and a call can overrun
  // by the length of one step.
  do {
    step();
  } while (!done() && std::chrono::steady_clock::now() < until);
  return done();
}

void SoundRenderer::renderAll() {
  while (!done())
    step();
}

std::span<const std::int16_t> SoundRenderer::finish(int index) {
  Sound& sound = sounds_[index];
  // The sound whose turn it is may have layers in mix_ already, so step() completes it. Another
  // sound gets its own buffer, which leaves mix_ and layer_ intact for the one in progress.
  if (static_cast<std::size_t>(index) == next_) {
    while (!sound.ready)
      step();
  } else if (!sound.ready) {
    std::vector<float> mix(recipeLength(*sound.recipe));
    for (std::size_t layer = 0; layer < sound.recipe->layers.size(); ++layer)
      addLayer(sound, layer, mix);
    store(sound, mix);
  }
  return sound.samples;
}

std::size_t SoundRenderer::bytes() const {
  std::size_t total = 0;
  for (const Sound& sound : sounds_)
    total += sound.samples.size() * sizeof(std::int16_t);
  return total;
}

// One layer of the sound in progress, or its last step: scaling it into samples.
void SoundRenderer::step() {
  if (done()) return;
  Sound& sound = sounds_[next_];
  if (!sound.ready) {
    if (layer_ == 0) mix_.assign(recipeLength(*sound.recipe), 0.0f);
    if (layer_ < sound.recipe->layers.size()) {
      addLayer(sound, layer_++, mix_);
      return;
    }
    store(sound, mix_);
  }
  // Ready now, or already made out of turn by finish(). The sum is let go, not only emptied: the
  // music's would otherwise hold 3 MB for the rest of the run (`mix_ = {}` keeps the capacity).
  std::vector<float>().swap(mix_);
  layer_ = 0;
  ++next_;
}

void SoundRenderer::addLayer(const Sound& sound, std::size_t layer, std::vector<float>& mix) const {
  // Offsetting the seed by the layer's index gives two noise layers of one sound different noise.
  synth::addLayer(sound.recipe->layers[layer], sound.seed + static_cast<std::uint32_t>(layer),
                  sound.recipe->loopSeconds > 0, mix);
}

// Scales the sum to the recipe's peak level and rounds it to 16 bits.
void SoundRenderer::store(Sound& sound, const std::vector<float>& mix) {
  float peak = 0;
  for (float sample : mix)
    peak = std::max(peak, std::fabs(sample));
  // With level 0.5 and peak 2 the scale is 8191.75, so the peak is stored as 16384. A silent sum
  // gets 0 instead of a division by zero.
  const float scale = peak > 0 ? sound.recipe->level * 32767.0f / peak : 0.0f;
  sound.samples.resize(mix.size());
  for (std::size_t i = 0; i < mix.size(); ++i) {
    const float scaled = mix[i] * scale;
    // The cast drops the fraction, so half is added away from zero to round.
    sound.samples[i] = static_cast<std::int16_t>(scaled < 0 ? scaled - 0.5f : scaled + 0.5f);
  }
  sound.ready = true;
}

}  // namespace synth
