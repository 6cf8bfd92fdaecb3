// What a handler knows of the tap that runs it: the tapped object's name, which carries the
// room code and the item, and the clip it sits in, where the names it builds are looked up.
#pragma once

#include <string>
#include <string_view>

#include "shell/names.h"

struct DisplayObject;

struct Tapped {
  const std::string& name;
  DisplayObject& scope;

  std::string_view room() const { return names::roomCode(name); }
};
