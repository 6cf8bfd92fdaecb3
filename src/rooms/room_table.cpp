/*
 * Assembles a Room from its table: scenes and close-ups go through buildStates, the other fields
 * are handed straight over.
 */
#include "rooms/room.h"

Room buildRoom(const RoomTable& table) {
  return {.code = table.code,
          .items = table.items,
          .flags = table.flags,
          .scenes = buildStates(table.scenes),
          .closeUps = buildStates(table.closeUps),
          .clues = table.clues,
          .route = table.route,
          .words = table.words};
}
