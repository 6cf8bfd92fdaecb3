// The arguments of the puzzle handlers that rooms bind on their lock and puzzle scenes: the
// stepping handler of each widget kind and the check of its enter button, with the fields in
// the order the room tables give them. Widgets are found by name: the room code comes from the
// tapped name, the widget number k from the tapped name or from the place in the solution.
//
// Every check ends, when it passes, in the lock success routine: the kind's solved flag
// i<kind>_<LL>, `sound` (a bank Name: "Opendrwr" plays sndOpendrwr), every item deselected, the
// item button s<LL>_<hide> out of the bar (empty: none), then `scene` shown.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include "shell/fixed_list.h"

#include "content/colours.h"

// Where a widget button's name holds its number k: at 7 in s<LL>_mov<k>, s<LL>_rom<k>,
// s<LL>_arr<k>, s<LL>_sbt<k> and s<LL>_ord<k> (7 to the end), at 8 in s<LL>_lock<k> and
// s<LL>_char<k>.
inline constexpr std::size_t kWidgetNumberAt = 7;
inline constexpr std::size_t kWheelNumberAt = 8;

// --- symbol locks: wheels whose value is a text field or a number of the store ---

struct LockBtn_fnc {};   // digit wheel s<LL>_lock<k>: locktxt<k>_<LL> steps "0" to "9"
struct charBtn_fnc1 {};  // letter wheel s<LL>_char<k> over "ACEHIKLMNOQRTZ"
struct charBtn_fnc2 {};  // letter wheel s<LL>_char<k> over "AHLMQZ"
struct romBtn_fnc {};    // roman-numeral wheel s<LL>_rom<k>: " ", "I" to "XII"
struct SymBtn_fnc {};    // symbol wheel s<LL>_mov<k>: is<k>_<LL> 0 to 5, shown by s<LL>_sym<k>

struct checkCode_fnc1 {
  int scene = 0;
  std::string_view code;  // one digit per wheel
  std::string_view sound;
  std::string_view hide;
};
struct checkChar_fnc1 {       // a refusal plays sndBeepreset, not sndClosed
  std::string_view solution;  // one letter per wheel
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};
struct checkRom_fnc {
  FixedList<std::string_view, 9> solution;  // one numeral per wheel
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};
struct checkSym_fnc1 {
  int scene = 0;
  std::string_view solution;  // one digit 0 to 5 per wheel
  std::string_view sound;
  std::string_view hide;
};

// Room 04's digit lock inside the bag's close-up: solved by its code, and on success the overlay
// steps back to the open bag instead of showing a scene.
struct LockBtn_fnc04 {};
struct checkCode_fnc04 {
  std::string_view code;  // one digit per wheel
  std::string_view sound;
  std::string_view hide;
};

// --- sequences: counters and lists of the store ---

struct ordBtn_fnc1 {  // order button s<LL>_ord<k>, k from 1 to count
  int count = 0;
};
struct checkOrd_fnc1 {  // ch_<LL> must have counted `required` taps in order
  int required = 0;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};
struct arrBtn_fnc1 {};  // arrow button s<LL>_arr<k>: appends k to x_<LL>
struct checkArr_fnc1 {  // a refusal also empties x_<LL>
  FixedList<int, 16> solution;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};

// --- colour cells: the tint of s<LL>_col<k> ---

struct colBtn_fnc1 {
  FixedList<std::uint32_t, 8> cycle;
};
struct checkCol_fnc1 {
  FixedList<std::uint32_t, 9> solution;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};

// --- geometry: a display property of s<LL>_<kind><k> stepped by taps ---

struct angBtn_fnc2 {  // rotation, kept above -180 and up to 180
  int step = 0;       // degrees a tap
};
struct checkAng_fnc1 {          // exact angles
  FixedList<int, 16> solution;  // in normalised form: -90, not 270
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};
struct checkAng_fnc2 {  // angles modulo a half turn: 180 reads as 0, -135 as 45
  FixedList<int, 16> solution;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};

// Sliders move rect.y, size shapes grow rect.h and rect.w, level bars grow rect.h: each by
// (end - start) / steps a tap, back to start one tap after the end. A solution digit d stands
// for the value d taps give.
struct indBtn_fnc1 {
  int start = 0;
  unsigned steps = 1;
  int end = 0;
};
struct checkInd_fnc1 {
  std::string_view solution;
  int start = 0;
  unsigned steps = 1;
  int end = 0;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};
struct sizBtn_fnc {  // button s<LL>_sbt<k> grows the shape s<LL>_siz<k>
  int start = 0;
  unsigned steps = 1;
  int end = 0;
};
struct checkSiz_fnc {
  std::string_view solution;
  int start = 0;
  unsigned steps = 1;
  int end = 0;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};
struct lvlBtn_fnc {
  int start = 0;
  unsigned steps = 1;
  int end = 0;
};
struct checkLvl_fnc {
  std::string_view solution;
  int start = 0;
  unsigned steps = 1;
  int end = 0;
  std::string_view sound;
  std::string_view hide;
  int scene = 0;
};

// Brightness cells: opacity in four levels, a solution digit 0 to 3 being the taps.
struct drkBtn_fnc2 {};
struct checkDrk_fnc2 {
  int scene = 0;
  std::string_view solution;
  std::string_view sound;
  std::string_view hide;
};

// --- the dial pairs of the close-up overlay (angBtn_fnc09, angBtn_fnc17 and their checks) ---

// A hand s<LL>_ang1 or s<LL>_ang2 turned 30 degrees a tap.
struct DialPairTurn {
  std::string_view fnc;
};
// Both hands at `solution`; on success the examined item turns into its next form and the
// overlay moves on, with sndBeepreset.
struct DialPairCheck {
  std::string_view fnc;
  std::array<int, 2> solution{};
  std::string_view solved;              // the flag set on success; empty: none
  FixedList<std::string_view, 6> hide;  // items whose buttons leave the bar
  FixedList<std::string_view, 6> show;  // items whose buttons join it
  int by = 1;                           // the overlay's step on success
};

// --- entry rules that set widget values up on every showing ---

struct SetNumber {  // is<k>_<LL>, ch_<LL>
  std::string_view name;
  int value = 0;
};
struct EmptyList {  // x_<LL>: a new empty list
  std::string_view name;
};
