// The colours of the colour cells, as 24-bit RGB: the only colours their cycles and solutions
// use. They keep the names of the room tables so a cycle reads like its table.
#pragma once

#include <cstdint>

inline constexpr std::uint32_t colRed = 0xFF0000;
inline constexpr std::uint32_t colPink = 0xFF6699;
inline constexpr std::uint32_t colPink2 = 0x9B288A;
inline constexpr std::uint32_t colBlue = 0x3300CC;
inline constexpr std::uint32_t colYellow = 0xFFCC00;
inline constexpr std::uint32_t colGreen = 0x006600;
inline constexpr std::uint32_t colCyan = 0x6FD3FF;
inline constexpr std::uint32_t colWhite = 0xFFFFFF;
