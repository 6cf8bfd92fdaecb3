// Operations on the tree of display objects: building objects from their definitions, entering
// a clip state, effective visibility, name lookup by scope and hit testing.
//
// Names are scoped to the clip an object sits in: the tutorial's pictures of room 01 carry room
// 01's names, but a handler of the room finds the room's own objects. A lookup starts in the
// scope of the handler's clip and walks outwards to the root. A group, an object that holds
// fixed children but has no clip, is no scope: the inventory bar groups its slots and item
// buttons so they can be hidden together, and their names stay the root's.
#pragma once

#include <functional>
#include <string_view>

#include "shell/display_object.h"
#include "shell/scene_def.h"

namespace stage {

// A new object in its default look; a clip comes with the objects of its first state.
DisplayObject build(const ObjectDef& def);
// Replaces the clip's state children with the objects of `state` in their default look. Entry
// rules are the caller's to run.
void enterState(DisplayObject& clip, int state);
// Points every descendant's parent at its container; needed after objects were moved.
void adopt(DisplayObject& object);

// Visible, and so is every clip it sits in.
bool shown(const DisplayObject& object);

// The object called `name` as seen from `scope`: among the scope's own children first (a shown
// one before a hidden one, the topmost first), then in the enclosing scopes. Null if none.
DisplayObject* find(DisplayObject& scope, std::string_view name);
// The topmost shown object called `name` anywhere in the tree.
DisplayObject* findShown(DisplayObject& root, std::string_view name);
// The clip whose names `object` resolves in: the nearest clip above it.
DisplayObject& scopeOf(DisplayObject& object);

// The topmost shown object at (x, y) that takes taps, or null.
DisplayObject* hit(DisplayObject& root, double x, double y);

// Calls `draw` for every shown object in paint order, bottom first.
void forEachShown(const DisplayObject& root, const std::function<void(const DisplayObject&)>& draw);

}  // namespace stage
