// Turns the layers of a recipe into samples, one layer at a time, so the work can be spread
// over several calls.
#pragma once

#include <cstdint>
#include <span>

#include "synth/recipe.h"

namespace synth {

// The samples `recipe` takes: its loop length, or for a one-shot the end of its last layer.
int recipeLength(const Recipe& recipe);

// Adds every repeat of `layer` into `out`, a buffer of recipeLength() samples. In a loop the
// part past the end carries on from the start. `seed` feeds the layer's noise and the randomness
// of its repeats.
void addLayer(const Layer& layer, std::uint32_t seed, bool loop, std::span<float> out);

}  // namespace synth
