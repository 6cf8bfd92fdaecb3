// The painter: draws the stage model as the player sees it, bottom first, each object by its
// look key (see looks.h) in its rectangle, faded by its opacity and turned by its rotation; a
// clip also draws its current state's backdrop under that state's objects. Everything is in
// stage units; the canvas's transform maps them to pixels.
#pragma once

#include "art/canvas.h"
#include "shell/display_object.h"

namespace art {

// Draws the whole stage: `root` is GameStage::root(), whose state is the scene shown.
void paintStage(Canvas& canvas, const DisplayObject& root);
// Draws nothing, but has the canvas keep the backdrop of scene `scene` as paintStage would show
// it, for a frame to come: a view one tap away, drawn ahead. False when the canvas did not keep
// it (see Canvas::keep); true also for a scene with no backdrop.
bool keepSceneBackdrop(Canvas& canvas, const DisplayObject& root, int scene,
                       Canvas::Missing missing);

}  // namespace art
