// Definitions of what the stage shows: an object's default look and binding, and the states of
// clips (scenes of the sequence, close-up states, the states of smaller clips) with their
// objects and entry rules. Rooms and menus are written as these values.
#pragma once

#include <string_view>
#include <vector>

#include "shell/bound.h"
#include "shell/display_object.h"

struct ClipDef;
struct Handler;    // content/handler.h
struct EntryRule;  // content/handler.h

struct ObjectDef {
  std::string_view name;
  ObjectKind kind = ObjectKind::kButton;
  Rect at;
  std::string_view look;  // the painter's picture (art/looks.h); empty: none, the backdrop shows it
  std::string_view text;  // a text field's default text
  bool hidden = false;    // shown on every showing unless set
  bool backdrop = false;  // a clip that swallows the taps aimed at what it covers
  double opacity = 1;
  int state = 1;
  Bound<Handler> tap;   // bound on every showing
  Bound<Handler> down;  // acts on touch-down
  const ClipDef* clip = nullptr;
};

// One state of a clip; for the root clip, one scene.
struct StateDef {
  int number = 0;
  std::string_view label;
  std::string_view look;  // the backdrop the painter draws behind the objects
  std::vector<ObjectDef> objects;
  std::vector<Bound<EntryRule>> entry;  // run after the objects are in their default look
};

struct ClipDef {
  std::vector<const StateDef*> states;  // index 0 is state 1; null: an empty state
  std::vector<ObjectDef> fixed;         // present in every state, above the state's objects

  int stateCount() const { return static_cast<int>(states.size()); }
  const StateDef* state(int number) const {
    return number >= 1 && number <= stateCount() ? states[number - 1] : nullptr;
  }
  // The state carrying `label`, or 0.
  int stateLabelled(std::string_view label) const;
};
