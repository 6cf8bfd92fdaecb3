// Each room's own art: the backdrops of its views, keyed room<LL>-<view> (see looks.h). The
// rooms are listed by hand, like their data modules.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> room01Looks();
std::span<const Look> room02Looks();
std::span<const Look> room03Looks();
std::span<const Look> room04Looks();

}  // namespace art
