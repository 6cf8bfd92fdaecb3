/*
 * Keeps a run's flags, numbers and lists in maps by name. Declared room flags are also reachable
 * through pointers into flags_, which the resets walk; these stay valid because nothing here
 * erases from that map.
 */
#include "shell/state_store.h"

void StateStore::declareRoomFlag(const std::string& name, FlagKind kind) {
  // A repeated declaration stops here, so no name or pointer is listed twice and the first kind
  // stands.
  if (!roomFlagKinds_.emplace(name, kind).second) return;
  // Creates the flag as false, but keeps a value set before the declaration.
  bool* value = &flags_[name];
  roomFlagNames_.push_back(name);
  roomFlagValues_.push_back(value);
  if (kind == FlagKind::kSelected) selectionValues_.push_back(value);
}

bool StateStore::isRoomFlag(const std::string& name) const {
  return roomFlagKinds_.count(name) > 0;
}

bool StateStore::flag(const std::string& name) const {
  auto found = flags_.find(name);
  return found != flags_.end() && found->second;
}

void StateStore::setFlag(const std::string& name, bool value) {
  flags_[name] = value;
}

std::map<std::string, bool> StateStore::allFlags() const {
  return {flags_.begin(), flags_.end()};
}

void StateStore::clearSelection() {
  for (bool* value : selectionValues_)
    *value = false;
}

void StateStore::clearRoomFlags() {
  for (bool* value : roomFlagValues_)
    *value = false;
}

int StateStore::number(const std::string& name) const {
  auto found = numbers_.find(name);
  return found == numbers_.end() ? 0 : found->second;
}

void StateStore::setNumber(const std::string& name, int value) {
  numbers_[name] = value;
}

const std::vector<int>& StateStore::list(const std::string& name) const {
  // Shared by all missing names, so the returned reference outlives the call.
  static const std::vector<int> kEmpty;
  auto found = lists_.find(name);
  return found == lists_.end() ? kEmpty : found->second;
}

void StateStore::setList(const std::string& name, std::vector<int> values) {
  lists_[name] = std::move(values);
}
