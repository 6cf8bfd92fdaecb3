// StateStore: every named value of a run that handlers build names for: the room flags, the
// per-run booleans of the level flow and the puzzle values. It lives in memory only; saved
// progress is the SaveStore's.
//
// Room flags are declared up front by the room data, so the resets know exactly which flags are
// room state. Any other boolean (iplayed, ilvl07, testLevel12, ...) is just a name here too: the
// resets leave it alone. A name never set reads as false, 0 or the empty list.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class StateStore {
 public:
  enum class FlagKind { kPickedUp, kSelected, kUsed, kSolved };

  // Makes `name` a room flag of the given kind. Declaring it again changes nothing.
  void declareRoomFlag(const std::string& name, FlagKind kind);
  bool isRoomFlag(const std::string& name) const;
  // Room flags in the order they were declared.
  const std::vector<std::string>& roomFlags() const { return roomFlagNames_; }

  bool flag(const std::string& name) const;
  void setFlag(const std::string& name, bool value);
  // Every boolean of the store, room flag or not, sorted by name.
  std::map<std::string, bool> allFlags() const;

  // focreset: every selection flag false.
  void clearSelection();
  // varReset: every room flag false. Puzzle values and the other booleans stay.
  void clearRoomFlags();

  int number(const std::string& name) const;
  void setNumber(const std::string& name, int value);
  const std::vector<int>& list(const std::string& name) const;
  void setList(const std::string& name, std::vector<int> values);
  bool hasNumber(const std::string& name) const { return numbers_.count(name) > 0; }
  bool hasList(const std::string& name) const { return lists_.count(name) > 0; }

 private:
  std::unordered_map<std::string, bool> flags_;
  std::unordered_map<std::string, FlagKind> roomFlagKinds_;
  std::vector<std::string> roomFlagNames_;
  // Element pointers of an unordered_map survive rehashing, so the resets walk these directly.
  std::vector<bool*> roomFlagValues_;
  std::vector<bool*> selectionValues_;
  std::unordered_map<std::string, int> numbers_;
  std::unordered_map<std::string, std::vector<int>> lists_;
};
