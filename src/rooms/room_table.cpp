#include "rooms/room.h"

namespace {

Bound<Handler> bound(const std::optional<Handler>& handler) {
  return handler ? Bound<Handler>(*handler) : Bound<Handler>();
}

StateDef buildState(const StateRow& row) {
  StateDef state{.number = row.number, .label = row.label, .look = row.look};
  state.objects.reserve(row.objects.size());
  for (const ObjectRow& object : row.objects)
    state.objects.push_back(buildObject(object));
  state.entry.assign(row.entry.begin(), row.entry.end());
  return state;
}

std::vector<StateDef> buildStates(std::initializer_list<StateRow> rows) {
  std::vector<StateDef> states;
  states.reserve(rows.size());
  for (const StateRow& row : rows)
    states.push_back(buildState(row));
  return states;
}

}  // namespace

ObjectDef buildObject(const ObjectRow& row) {
  return {.name = row.name,
          .kind = row.kind,
          .at = row.at,
          .look = row.look,
          .text = row.text,
          .hidden = row.hidden,
          .backdrop = row.backdrop,
          .opacity = row.opacity,
          .state = row.state,
          .tap = bound(row.tap),
          .clip = row.clip};
}

Room buildRoom(const RoomTable& table) {
  return {.code = table.code,
          .items = table.items,
          .flags = table.flags,
          .scenes = buildStates(table.scenes),
          .closeUps = buildStates(table.closeUps),
          .clues = table.clues};
}
