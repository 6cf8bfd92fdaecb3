// The loading screen: the game's title over a door with a glowing keyhole, the loading bar
// filling as its mask widens, and the turning gear.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> loadingLooks();

}  // namespace art
