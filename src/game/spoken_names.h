// Spoken names: what a tap on an object does, in words, for a player who cannot see it. A
// room's words name what its handler cannot; ways, back buttons, pick-ups, the bar's items,
// the locks' wheels and enter buttons are named from their handlers and what they show now.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/words.h"
#include "rooms/room.h"

class GameStage;
struct DisplayObject;

// Where the words of the view on the stage come from: its room's, or the menus'.
struct Speaker {
  GameStage& stage;
  const std::vector<const Room*>& rooms;

  // The words of room `code`; null for no room among `rooms`.
  const Words* roomWords(std::string_view code) const;
  // The words of the scene shown, or of the close-up state shown over it.
  const ViewWords* view() const;
  // The words of the scene `number`, or of close-up state `closeUp` when not 0.
  const ViewWords* view(int scene, int closeUp) const;
  // The words written for `object` in the view shown; null where none are.
  const ObjectWords* written(const DisplayObject& object) const;
  // The name of tappable `object` as a player hears it; empty where nothing names it.
  std::string name(const DisplayObject& object) const;
  // A pick-up whose item is taken already: its place stays tappable in some views, but a tap
  // there does nothing, so it is not offered.
  bool takenAlready(const DisplayObject& object) const;
  // What item button `button` (s<LL>_<item>) holds, in its present look: "Golden key"; and its
  // name in the bar, which says so when it is selected: "Golden key, selected".
  std::string itemCalled(const DisplayObject& button) const;
  std::string itemName(const DisplayObject& button) const;
};

// The handlers whose taps are named from the handler itself, so a room writes no words for
// them: the data check asks words of every other hotspot.
bool namesItself(const Handler& handler);

// The first sentence of a view's words, as a way there names it: "The coffin. Its lid is
// shut." reads "the coffin".
std::string viewTitle(std::string_view says);
