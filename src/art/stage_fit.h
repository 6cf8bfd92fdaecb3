// Where the logical stage lands on a screen of any size: scaled to fit whole with its aspect
// kept, centred across and aligned to the top; what is left over is letterbox. Front-ends map
// pixels to stage units with the same numbers, so a tap lands where the picture shows.
#pragma once

#include <algorithm>

#include "shell/geometry.h"

namespace art {

struct StageFit {
  double scale = 1;
  double x = 0;  // the stage's left edge on the screen, in pixels
  double y = 0;  // its top edge: always 0

  static StageFit of(double width, double height) {
    const double scale = std::max(0.0, std::min(width / kStageWidth, height / kStageHeight));
    return {scale, (width - kStageWidth * scale) / 2, 0};
  }
  double stageX(double px) const { return scale > 0 ? (px - x) / scale : 0; }
  double stageY(double py) const { return scale > 0 ? (py - y) / scale : 0; }
  double screenX(double sx) const { return x + sx * scale; }
  double screenY(double sy) const { return y + sy * scale; }
};

}  // namespace art
