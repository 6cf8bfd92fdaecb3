/*
 * Holds the rooms' colours in one table, looked up by room code. A row gives seven colours, and
 * make derives or fixes the remaining four, so a room's shades stay in step with its base colours.
 */
#include "art/palette.h"

#include <array>
#include <string_view>

#include "art/shapes.h"

namespace art {

namespace {

// Warm first rooms, cooler and darker ones towards the end of the play order.
Palette make(std::uint32_t wall, std::uint32_t pattern, std::uint32_t panel, std::uint32_t trim,
             std::uint32_t floor, std::uint32_t wood, std::uint32_t accent) {
  // The grain and the dark wood are darkened from the floor and wood given, while metal and glow
  // are the same in every room. All seven parameters have one type, so two swapped in a row still
  // compile and only show as wrong colours.
  return {.wall = rgb(wall),
          .wallPattern = rgb(pattern),
          .panel = rgb(panel),
          .trim = rgb(trim),
          .floor = rgb(floor),
          .floorGrain = darker(rgb(floor), 0.35),
          .wood = rgb(wood),
          .woodDark = darker(rgb(wood), 0.3),
          .metal = rgb(0xD9A441),
          .accent = rgb(accent),
          .glow = rgb(0xFFE3A3)};
}

struct Entry {
  std::string_view code;
  Palette palette;
};

}  // namespace

const Palette& roomPalette(std::string_view code) {
  // Built once and kept for the whole run, so the references handed out stay valid. The painter
  // hashes a palette's address into its picture keys, so a room must get the same object on every
  // call; returning a fresh copy would defeat the cache.
  static const std::array<Entry, 20> kPalettes{{
      {"01", make(0xEFD9B4, 0xE6CB9E, 0x9C6B43, 0x6E4328, 0xB07A4A, 0x8A5A36, 0xB5473A)},
      {"02", make(0xDCE6D2, 0xCBDABD, 0x5F7F5B, 0x3F5A3C, 0xA8784C, 0x7C5534, 0xD98E3B)},
      {"03", make(0xE9D2C9, 0xDDBCB0, 0x8E5B57, 0x603A38, 0xA6764F, 0x6E4A33, 0x3E7DA8)},
      {"04", make(0xD6E0E8, 0xC2D1DD, 0x55708A, 0x37506A, 0xB48A5E, 0x7E5B3C, 0xC8503F)},
      {"05", make(0xF0E2C0, 0xE5D09F, 0xA2804A, 0x6D5230, 0x9C6E44, 0x6B4A2E, 0x4F8A5B)},
      {"06", make(0xE4D5E8, 0xD4C0DA, 0x7A5D87, 0x54405E, 0xA9805A, 0x744F35, 0xE0A03A)},
      {"07", make(0xF2E6D8, 0xE8D6C0, 0xB08D6A, 0x7A5A3E, 0x8F6A48, 0x5E4029, 0x2F7F8F)},
      {"08", make(0xD9E3D8, 0xC6D5C4, 0x6B8A6A, 0x465F45, 0xB5895C, 0x85603F, 0xB0413E)},
      {"09", make(0xEBD6BE, 0xDEC29F, 0x8C6446, 0x5F412C, 0xA27248, 0x704C31, 0x5B6FB0)},
      {"10", make(0xDDE2EC, 0xC9D0DE, 0x66718F, 0x434C66, 0xAB8560, 0x765638, 0xE07B54)},
      {"11", make(0xEDE0CC, 0xE0CDB0, 0x9A7A56, 0x694F33, 0x97714D, 0x634631, 0x7A9F3E)},
      {"12", make(0xE3D3C3, 0xD4BEA9, 0x7D5F4B, 0x553F30, 0xA47D59, 0x6F5038, 0xC44D6B)},
      {"13", make(0xD5DDD9, 0xC0CCC6, 0x5E7A70, 0x3E554C, 0xB08B63, 0x7B5B3E, 0xD6A637)},
      {"14", make(0xE8DCD0, 0xDACAB8, 0x8A7058, 0x5E4A38, 0x9A7452, 0x664A33, 0x3F8FB5)},
      {"15", make(0xCFD6DF, 0xBAC4D0, 0x4F5F78, 0x334055, 0xA38462, 0x705539, 0xE3B23C)},
      {"16", make(0xE6D6CB, 0xD7C0B1, 0x875E4E, 0x5C3E33, 0xA0704C, 0x6A4832, 0x4E9A8C)},
      {"17", make(0xD8D2E3, 0xC4BCD4, 0x655A80, 0x443B5A, 0xAA8762, 0x735739, 0xD46A3F)},
      {"18", make(0xDFE4D3, 0xCCD4BC, 0x6F7D55, 0x4A5638, 0xA9825B, 0x75583B, 0xB8466A)},
      {"19", make(0xCCD3D6, 0xB6BFC3, 0x4D5C63, 0x323E44, 0x9B7B5C, 0x66503B, 0xE39B3A)},
      {"20", make(0xC9CCD8, 0xB2B6C6, 0x484E66, 0x2E3346, 0x93775B, 0x5F4B38, 0xD9C04A)},
  }};
  for (const Entry& entry : kPalettes) {
    if (entry.code == code) return entry.palette;
  }
  // Codes match exactly, so "1" or "21" ends here and gets the row for "01", which must therefore
  // stay first.
  return kPalettes[0].palette;
}

}  // namespace art
