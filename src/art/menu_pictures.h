// The menus' controls: the level tiles and the padlocks over the locked ones, the sound
// switches, and the walkthrough dialog's veil and card.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> menuLooks();

}  // namespace art
