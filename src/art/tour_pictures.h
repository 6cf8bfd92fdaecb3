// The tutorial's pointer: a glowing ring round what to tap next, and a hand pointing at it
// with the step's words beside it.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> tourLooks();

}  // namespace art
