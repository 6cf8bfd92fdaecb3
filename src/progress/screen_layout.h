// Where the controls that several screens share sit on the 1280 x 720 stage. The rooms and the
// tutorial keep clear of the inventory bar (layout::kBar, shell/content.h), and their own
// controls share the strip along the top (y < 80, above the bar too) with the close-up below it;
// the menus have no bar and centre on the whole stage. Every back button sits at layout::kBack.
#pragma once

#include "shell/geometry.h"

namespace layout {

constexpr Rect kMenuButton{12, 0, 150, 80};          // rooms, tutorial, rate and end screens
constexpr Rect kLevelText{560, 10, 160, 60};         // lvl_txt
constexpr Rect kWalkthroughButton{980, 0, 170, 80};  // showwt_btn
constexpr Rect kHintButton{1160, 0, 110, 80};        // hint_btn, above the bar
constexpr Rect kScreenTitle{340, 30, 600, 90};       // a menu screen's heading

}  // namespace layout
