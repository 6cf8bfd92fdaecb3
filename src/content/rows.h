// Rows: definitions written as constant tables. The rooms and the menus write their scenes as
// these, and buildState turns them into the stage's definitions once, at start-up.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "content/handler.h"
#include "shell/scene_def.h"

// The rows of a table of definitions, field for field the definitions they become
// (shell/scene_def.h). A table written at namespace scope out of these is constant data: the
// browser build keeps it as bytes instead of code that builds containers. Its lists are written
// in place, so a table built in a function would outlive them; helpers return rows, never lists.
struct ObjectRow {
  std::string_view name;
  ObjectKind kind = ObjectKind::kButton;
  Rect at;
  std::string_view look;  // the painter's picture (art/looks.h); empty: none, the backdrop shows it
  std::string_view text;  // a text field's default text
  bool hidden = false;    // shown on every showing unless set
  bool backdrop = false;  // a clip that swallows the taps aimed at what it covers
  double opacity = 1;
  int state = 1;
  std::optional<Handler> tap;   // bound on every showing
  std::optional<Handler> down;  // acts on touch-down
  const ClipDef* clip = nullptr;
};

struct StateRow {
  int number = 0;
  std::string_view label;
  std::string_view look;  // the backdrop the painter draws behind the objects
  std::initializer_list<ObjectRow> objects;
  std::initializer_list<EntryRule> entry;  // run after the objects are in their default look
};

ObjectDef buildObject(const ObjectRow& row);
StateDef buildState(const StateRow& row);
std::vector<StateDef> buildStates(std::initializer_list<StateRow> rows);
