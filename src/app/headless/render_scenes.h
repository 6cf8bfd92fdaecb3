// --render DIR: a picture of every scene and every close-up state that has content, each in
// its default look on a fresh run, for review of the art: scene-020.png, overlay-002.png.
#pragma once

#include <ostream>
#include <string>

// With `hotspots`, every tappable rectangle is outlined over the picture and labelled with its
// object's name. Returns the exit status; problems go to `errors`.
int renderScenes(const std::string& directory, bool hotspots, std::ostream& errors);
