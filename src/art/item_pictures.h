// Pictures of the inventory items, keyed by the item's own name (see looks.h). The items a
// newcomer must recognise at once, the first room's hammer, crate and key, are drawn; the
// others are colour emoji until their rooms' art draws them.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> itemLooks();

}  // namespace art
