// The screens around the rooms: the main menu and the other labelled scenes before the first
// room, and the controls every room scene shares.
#pragma once

#include <vector>

#include "shell/scene_def.h"

// The menu scenes, each with its number and label.
const std::vector<StateDef>& menuScenes();
// menu_btn, lvl_txt and the walkthrough button: persistent, shown on every room scene.
const std::vector<ObjectDef>& roomHud();
