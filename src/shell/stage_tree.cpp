/*
 * Builds the tree of display objects by value, links it with parent pointers and searches it.
 * Children live in vectors inside their parent, so moving an object or replacing its children
 * leaves old pointers stale; adopt sets the parent links once objects are in place. Lookups and
 * hit tests go through topmostChild, which visits children in exactly the reverse of paint's
 * order, so what is drawn last is found first.
 */
#include "shell/stage_tree.h"

namespace stage {

namespace {

std::vector<DisplayObject> buildAll(const std::vector<ObjectDef>& defs) {
  std::vector<DisplayObject> objects;
  objects.reserve(defs.size());
  for (const ObjectDef& def : defs)
    objects.push_back(build(def));
  return objects;
}

// Children from the top of the paint order down.
template <class F>
DisplayObject* topmostChild(DisplayObject& parent, F&& accept) {
  // Fixed children come first because paint draws them after, and so above, the state's children.
  for (auto* list : {&parent.fixedChildren, &parent.stateChildren}) {
    // Reverse iterators rather than std::views::reverse, which the browser build's library lacks.
    for (auto child = list->rbegin(); child != list->rend(); ++child) {
      if (accept(*child)) return &*child;
    }
  }
  return nullptr;
}

DisplayObject* findShownBelow(DisplayObject& object, std::string_view name) {
  // A hidden object ends the search here, which rules out its whole subtree.
  if (!object.visible) return nullptr;
  DisplayObject* found = nullptr;
  topmostChild(object, [&](DisplayObject& child) {
    found = findShownBelow(child, name);
    return found != nullptr;
  });
  if (found) return found;
  return object.name == name ? &object : nullptr;
}

DisplayObject* hitBelow(DisplayObject& object, double x, double y) {
  if (!object.visible) return nullptr;
  DisplayObject* found = nullptr;
  topmostChild(object, [&](DisplayObject& child) {
    found = hitBelow(child, x, y);
    return found != nullptr;
  });
  if (found) return found;
  // Reached only when no child took the point, as children lie above their parent. They are tried
  // even when the point is outside this rect.
  return object.takesTaps() && object.rect.contains(x, y) ? &object : nullptr;
}

// The topmost shown object called `name` among the children of `parent` and of the groups in
// it, noting the topmost hidden one in `hidden`. A group (an object with children but no clip of
// its own) is no scope: its children's names belong to the clip around it.
DisplayObject* findInScope(DisplayObject& parent, std::string_view name, DisplayObject*& hidden) {
  DisplayObject* visible = nullptr;
  topmostChild(parent, [&](DisplayObject& child) {
    if (child.name == name) {
      // The walk runs from the top down, so the first hidden match is the topmost; later ones must
      // not replace it. The search goes on, since a shown match further down still wins.
      if (!hidden) hidden = &child;
      if (child.visible) visible = &child;
    } else if (!child.clip && !child.fixedChildren.empty()) {
      visible = findInScope(child, name, hidden);
    }
    return visible != nullptr;
  });
  return visible;
}

void paint(const DisplayObject& object, const std::function<void(const DisplayObject&)>& draw) {
  if (!object.visible) return;
  draw(object);
  for (const DisplayObject& child : object.stateChildren)
    paint(child, draw);
  for (const DisplayObject& child : object.fixedChildren)
    paint(child, draw);
}

}  // namespace

// Leaves the parent links unset, because the returned object has yet to reach its final place;
// adopt must follow.
DisplayObject build(const ObjectDef& def) {
  DisplayObject object{
      .name = std::string(def.name),
      .kind = def.kind,
      .rect = def.at,
      .visible = !def.hidden,
      .backdrop = def.backdrop,
      .opacity = def.opacity,
      .text = std::string(def.text),
      .state = def.state,
      .look = def.look,
      .onTap = def.tap.get(),
      .onDown = def.down.get(),
      .clip = def.clip,
  };
  if (def.clip) {
    object.fixedChildren = buildAll(def.clip->fixed);
    // A def.state out of range, or a null state, leaves the clip with its fixed children alone.
    if (const StateDef* first = def.clip->state(def.state)) {
      object.stateChildren = buildAll(first->objects);
    }
  }
  return object;
}

void enterState(DisplayObject& clip, int state) {
  clip.state = state;
  const StateDef* def = clip.clip ? clip.clip->state(state) : nullptr;
  // Destroys the previous state's objects, so pointers to them must not be used after this; fixed
  // children stay. An unknown state leaves the list empty.
  clip.stateChildren = def ? buildAll(def->objects) : std::vector<DisplayObject>{};
  for (DisplayObject& child : clip.stateChildren) {
    child.parent = &clip;
    adopt(child);
  }
}

void adopt(DisplayObject& object) {
  for (auto* list : {&object.stateChildren, &object.fixedChildren}) {
    for (DisplayObject& child : *list) {
      // Stores the address of object itself, so object must not move afterwards without another
      // adopt.
      child.parent = &object;
      adopt(child);
    }
  }
}

bool shown(const DisplayObject& object) {
  for (const DisplayObject* at = &object; at; at = at->parent) {
    if (!at->visible) return false;
  }
  return true;
}

DisplayObject* find(DisplayObject& scope, std::string_view name) {
  for (DisplayObject* at = &scope; at; at = at->parent) {
    DisplayObject* hidden = nullptr;
    if (DisplayObject* visible = findInScope(*at, name, hidden)) return visible;
    // A hidden match in an inner scope beats a shown one further out, so a clip's own object is
    // never passed over for a namesake outside.
    if (hidden) return hidden;
  }
  return nullptr;
}

DisplayObject* findShown(DisplayObject& root, std::string_view name) {
  return findShownBelow(root, name);
}

DisplayObject& scopeOf(DisplayObject& object) {
  DisplayObject* at = object.parent;
  // Steps past groups, which have no clip, and stops at the root even if that has none; the root
  // is its own scope.
  while (at && at->parent && !at->clip)
    at = at->parent;
  return at ? *at : object;
}

DisplayObject* hit(DisplayObject& root, double x, double y) {
  return hitBelow(root, x, y);
}

void forEachShown(const DisplayObject& root,
                  const std::function<void(const DisplayObject&)>& draw) {
  paint(root, draw);
}

}  // namespace stage
