// The view on the stage told in words: what a sighted player sees there, and every object a
// tap reaches, in reading order (the view's own, then the bar's items, then the top strip's
// controls), each with its spoken name and the place a tap on it lands. The console answers
// `? describe` with it, the browser keeps its accessible layer in step with it and the window's
// keyboard focus walks it.
#pragma once

#include <string>
#include <vector>

#include "rooms/room.h"
#include "shell/geometry.h"

class GameStage;

struct SpokenObject {
  std::string name;  // the object's own name, s01_godoor
  std::string says;  // "Go to the door"
  Rect at;
  double x = 0, y = 0;  // a point inside it where a tap reaches it
};

struct SpokenView {
  std::string says;
  std::vector<SpokenObject> objects;
};

SpokenView spokenView(GameStage& stage, const std::vector<const Room*>& rooms);
