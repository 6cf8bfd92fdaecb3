// The arguments of the navigation handlers that rooms bind to hotspots: moves between views,
// back buttons, furniture, the exit door and activation hotspots. Flags are passed by name and
// read when the hotspot is tapped; a sound is a bank Name ("Move1" plays sndMove1), the empty
// text meaning none where a handler allows it.
#pragma once

#include <string_view>

struct GoToNo_fnc {
  int scene = 0;
  std::string_view sound;
};
struct GoToLa_fnc {
  std::string_view label;
  std::string_view sound;
};
struct GoToCo1_fnc {
  std::string_view flag;
  int a = 0, b = 0;  // b when the flag is set
  std::string_view sound;
};
struct GoToCo2_fnc {
  std::string_view f1, f2;
  int a = 0, b = 0, c = 0;  // c when both are set, b when only f1 is
  std::string_view sound;
};
struct GoToCo3_fnc {
  std::string_view f1, f2, f3;
  int a = 0, b = 0, c = 0, d = 0;  // the last flag set wins
  std::string_view sound;
};
struct goBack_fnc {};
struct goBack_fnc2 {
  int scene = 0;
};
struct goBack_fnc3 {
  std::string_view flag;
  int scene = 0;  // scene + 1 when the flag is set
};
struct openDC_fnc1 {
  std::string_view flag;
  int a = 0, b = 0;
};
struct openDC_fnc2 {  // locked with the room's key1
  std::string_view flag;
  int a = 0, b = 0;
};
struct openDC_fnc3 {  // locked by a puzzle: a is the puzzle's view
  std::string_view f1, f2;
  int a = 0, b = 0, c = 0;
};
struct CloseDC_fnc {
  int scene = 0;
};
struct openDoor_fnc1 {};  // locked with the room's key2; opens to the next scene
struct openDoor_fnc2 {
  int scene = 0;
};
struct activHit_fnc {
  int scene = 0;
  std::string_view sound;
};
struct gotomm_fnc {};
