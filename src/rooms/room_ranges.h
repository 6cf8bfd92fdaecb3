// Where each room lies in the scene sequence and in the close-up overlay's states.
#pragma once

#include <array>
#include <string_view>

struct RoomRange {
  std::string_view code;
  int firstScene, lastScene;
  int firstCloseUp, lastCloseUp;  // 0, 0: the room has no close-ups
};

constexpr std::array<RoomRange, 20> kRoomRanges{{
    {"01", 20, 26, 2, 3},       {"02", 28, 39, 4, 7},       {"03", 41, 58, 8, 15},
    {"04", 60, 78, 16, 22},     {"05", 80, 100, 23, 27},    {"06", 102, 114, 28, 36},
    {"07", 116, 133, 37, 44},   {"08", 135, 151, 45, 51},   {"09", 153, 168, 52, 59},
    {"10", 170, 183, 60, 71},   {"11", 185, 201, 72, 76},   {"12", 203, 218, 77, 80},
    {"13", 220, 237, 81, 88},   {"14", 239, 268, 89, 94},   {"15", 270, 288, 95, 98},
    {"16", 290, 302, 99, 100},  {"17", 304, 327, 101, 106}, {"18", 329, 344, 107, 114},
    {"19", 346, 365, 115, 127}, {"20", 367, 388, 0, 0},
}};

// The label of room `code`'s entry scene: room NN carries the NN-th letter, "01" "A" to "20" "T".
// Empty for no room.
constexpr std::string_view roomLetter(std::string_view code) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRST";
  for (std::size_t i = 0; i < kRoomRanges.size(); ++i) {
    if (kRoomRanges[i].code == code) return kLetters.substr(i, 1);
  }
  return {};
}

// The range of room `code`, or null.
constexpr const RoomRange* roomRange(std::string_view code) {
  for (const RoomRange& range : kRoomRanges) {
    if (range.code == code) return &range;
  }
  return nullptr;
}
