#include "progress/menu_screens.h"

const std::vector<StateDef>& menuScenes() {
  static const std::vector<StateDef> scenes{
      {.number = 5, .label = "mm", .look = "menu-main"},
  };
  return scenes;
}

const std::vector<ObjectDef>& roomHud() {
  static const std::vector<ObjectDef> hud{
      {.name = "menu_btn", .at = {12, 10, 150, 60}, .look = "menu"},
      {.name = "lvl_txt", .kind = ObjectKind::kText, .at = {560, 10, 160, 60}, .look = "level"},
  };
  return hud;
}
