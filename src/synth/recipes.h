// The recipes of the game's sounds, found by the name of their sound bank member.
#pragma once

#include <string_view>

#include "synth/recipe.h"

namespace synth {

// The recipe of member `member` ("sndMove1", "sndMusic"), or nullptr when there is none.
const Recipe* findRecipe(std::string_view member);

// The music loop, made from its score (music.cpp).
const Recipe& musicRecipe();

}  // namespace synth
