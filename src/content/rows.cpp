/*
 * Copies row tables field by field into definitions with lists of their own. buildStates calls
 * buildState for each row, which calls buildObject for each object, and order is kept throughout.
 */
#include "content/rows.h"

namespace {

// An unset handler becomes a default Bound, so tap and down take the same path whether or not the
// row fills them.
Bound<Handler> bound(const std::optional<Handler>& handler) {
  return handler ? Bound<Handler>(*handler) : Bound<Handler>();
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
          .down = bound(row.down),
          .clip = row.clip};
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
