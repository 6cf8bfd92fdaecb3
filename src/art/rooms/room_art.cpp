/*
 * Looks up a room's pictures by scanning a constant table that pairs codes with functions, and
 * calls only the matching room's function.
 */
#include "art/rooms/room_art.h"

namespace art {

namespace {

struct RoomArt {
  std::string_view code;
  // Kept as a function pointer, so building the table runs no room's code.
  std::span<const Look> (*looks)();
};

// The rooms whose art is written, one line each.
// clang-format off
constexpr RoomArt kRoomArt[] = {
    {"01", room01Looks},
    {"02", room02Looks},
    {"03", room03Looks},
    {"04", room04Looks},
    {"05", room05Looks},
    {"06", room06Looks},
    {"07", room07Looks},
    {"08", room08Looks},
    {"09", room09Looks},
    {"10", room10Looks},
    {"11", room11Looks},
    {"12", room12Looks},
    {"13", room13Looks},
    {"14", room14Looks},
    {"15", room15Looks},
    {"16", room16Looks},
    {"17", room17Looks},
    {"18", room18Looks},
    {"19", room19Looks},
    {"20", room20Looks},
};
// clang-format on

}  // namespace

std::span<const Look> roomLooks(std::string_view code) {
  for (const RoomArt& room : kRoomArt) {
    // Codes compare as exact text: "1" does not find "01". If a code were listed twice, the
    // earlier line would win.
    if (room.code == code) return room.looks();
  }
  return {};
}

}  // namespace art
