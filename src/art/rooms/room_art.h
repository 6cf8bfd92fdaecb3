// Each room's own art: the backdrops of its views, its close-ups and its own pictures of its
// items, keyed as looks.h says. Every room is declared here once; a room's pictures join the game
// with its line in roomLooks (room_art.cpp).
#pragma once

#include <span>
#include <string_view>

#include "art/looks.h"

namespace art {

// The pictures of room `code`, searched before the shared ones on the room's scenes; empty for
// a room whose art is not written yet.
std::span<const Look> roomLooks(std::string_view code);

std::span<const Look> room01Looks();
std::span<const Look> room02Looks();
std::span<const Look> room03Looks();
std::span<const Look> room04Looks();
std::span<const Look> room05Looks();
std::span<const Look> room06Looks();
std::span<const Look> room07Looks();
std::span<const Look> room08Looks();
std::span<const Look> room09Looks();
std::span<const Look> room10Looks();
std::span<const Look> room11Looks();
std::span<const Look> room12Looks();
std::span<const Look> room13Looks();
std::span<const Look> room14Looks();
std::span<const Look> room15Looks();
std::span<const Look> room16Looks();
std::span<const Look> room17Looks();
std::span<const Look> room18Looks();
std::span<const Look> room19Looks();
std::span<const Look> room20Looks();

}  // namespace art
