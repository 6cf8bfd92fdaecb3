// The leather handbag that rooms hide things in: one handle over the top, a flap over its
// mouth. Rooms 03 and 04 both carry one; each gives it its own leather.
#pragma once

#include "art/shapes.h"

namespace art {

// kShut: the flap down and nothing on it (a room that locks the bag draws its lock over the
// flap's middle, at kHandbagFlapTip); kClasped: the flap held by a brass clasp with a keyhole;
// kOpen: the flap thrown back over the handle, the mouth gaping.
enum class BagForm { kShut, kClasped, kOpen };

// The bag in its 160 x 130 design space, for a room that draws more in the same space. `pen`
// scales the seams and outlines only, so a view far closer than the design keeps fine lines.
inline constexpr double kHandbagW = 160, kHandbagH = 130;
inline constexpr Point kHandbagFlapTip{80, 84};
void handbagShape(Canvas& c, const Color& leather, BagForm form, double pen = 1);

// The bag fitted into r, resting on r's bottom edge.
void handbag(Canvas& c, const Rect& r, const Color& leather, BagForm form);

}  // namespace art
