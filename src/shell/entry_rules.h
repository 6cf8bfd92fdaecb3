// Entry rules that set the look of a scene's objects from flags each time the scene is shown,
// and the start-up that scene 1 runs.
#pragma once

#include <string_view>

struct HideIf {
  std::string_view flag;
  std::string_view object;
};
struct ShowIf {
  std::string_view flag;
  std::string_view object;
};
struct StartUp {};  // scene 1 only
