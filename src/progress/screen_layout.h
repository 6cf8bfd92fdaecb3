// Where the controls that several screens share sit on the 1280 x 720 stage. Screens keep clear
// of the inventory bar (x >= 1160, see shell/content.h); the rooms' own controls share the strip
// along the top (y < 80) with the close-up below it.
#pragma once

#include "shell/geometry.h"

namespace layout {

constexpr Rect kMenuButton{12, 10, 150, 60};          // rooms, tutorial, rate and end screens
constexpr Rect kLevelText{560, 10, 160, 60};          // lvl_txt
constexpr Rect kWalkthroughButton{980, 10, 170, 60};  // showwt_btn
constexpr Rect kScreenBack{20, 20, 160, 64};          // a menu screen's way back
constexpr Rect kScreenTitle{280, 30, 600, 90};

}  // namespace layout
