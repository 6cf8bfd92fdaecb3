/*
 * Gathers the rooms' addresses into one list, filled on the first call and shared by later ones.
 */
#include "rooms/rooms.h"

// The list owns no room: each roomNN() must return an object that outlives it.
const std::vector<const Room*>& allRooms() {
  // clang-format off
  static const std::vector<const Room*> rooms{
      &room01(),
      &room02(),
      &room03(),
      &room04(),
      &room05(),
      &room06(),
      &room07(),
      &room08(),
      &room09(),
      &room10(),
      &room11(),
      &room12(),
      &room13(),
      &room14(),
      &room15(),
      &room16(),
      &room17(),
      &room18(),
      &room19(),
      &room20(),
  };
  // clang-format on
  return rooms;
}
