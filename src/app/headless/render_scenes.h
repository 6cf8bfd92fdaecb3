// --render DIR: a picture of every scene and every close-up state that has content, each in
// its default look on a fresh run, for review of the art: scene-020.png, overlay-002.png.
#pragma once

#include <ostream>
#include <string>

// Returns the exit status; problems go to `errors`.
int renderScenes(const std::string& directory, std::ostream& errors);
