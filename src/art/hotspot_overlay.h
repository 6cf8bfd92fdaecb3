// The authoring view: every rectangle that takes taps, outlined over the picture and labelled
// with its object's name, so a room's author sees at once where a tap lands and whether it
// lies over the thing drawn for it.
#pragma once

#include "art/canvas.h"
#include "shell/display_object.h"

namespace art {

// Outlines each shown object of the tree under `root` that takes taps, topmost last.
void paintHotspots(Canvas& canvas, const DisplayObject& root);

}  // namespace art
