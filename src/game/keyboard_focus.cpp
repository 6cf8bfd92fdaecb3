/*
 * Turns keys into ordinary taps. Each key builds the spoken view afresh and looks the focus up in
 * it by name, so the focus lasts from view to view while an object of that name is listed. Acting
 * on an object is a touch down and up at its point.
 */
#include "game/keyboard_focus.h"

#include <algorithm>

#include "shell/game_stage.h"

namespace {

// The pointer leads into the view's own objects, so the view must outlive it.
const SpokenObject* find(const SpokenView& view, std::string_view name) {
  auto found = std::find_if(view.objects.begin(), view.objects.end(),
                            [&](const SpokenObject& o) { return o.name == name; });
  return found == view.objects.end() ? nullptr : &*found;
}

}  // namespace

void KeyboardFocus::tap(GameStage& stage, const SpokenObject& object) {
  stage.touchDown(object.x, object.y);
  stage.touchUp(object.x, object.y);
}

void KeyboardFocus::move(int by) {
  const SpokenView view = spokenView(stage_, rooms_);
  const int count = static_cast<int>(view.objects.size());
  if (count == 0) return;
  const SpokenObject* now = find(view, focused_);
  // A focus no longer listed counts as none. Adding count undoes a negative remainder: from 0 of 5
  // objects, back one gives -1, then 4.
  int at = now ? static_cast<int>(now - view.objects.data()) + by : (by > 0 ? 0 : count - 1);
  at = (at % count + count) % count;
  focused_ = view.objects[at].name;
  stage_.platform().listener.changed();
}

void KeyboardFocus::press() {
  const SpokenView view = spokenView(stage_, rooms_);
  if (const SpokenObject* object = find(view, focused_)) tap(stage_, *object);
}

void KeyboardFocus::back() {
  const SpokenView view = spokenView(stage_, rooms_);
  const SpokenObject* way = find(view, "close1_btn");
  if (!way) {
    // Matched by its spoken word, the one Speaker::name gives the goBack bindings, so the two must
    // change together.
    auto found = std::find_if(view.objects.begin(), view.objects.end(),
                              [](const SpokenObject& o) { return o.says == "Back"; });
    if (found != view.objects.end()) way = &*found;
  }
  if (way) tap(stage_, *way);
}

void KeyboardFocus::selectSlot(int slot) {
  const SpokenView view = spokenView(stage_, rooms_);
  const Rect place = layout::slot(slot);
  for (const SpokenObject& object : view.objects) {
    // An item belongs to the slot its centre lies in; an empty slot taps nothing.
    if (object.at.within(layout::kBar) &&
        place.contains(object.at.centreX(), object.at.centreY())) {
      tap(stage_, object);
      return;
    }
  }
}

std::optional<Rect> KeyboardFocus::ring() const {
  // Asked on every frame the window draws: nothing to work out before a key is pressed.
  if (focused_.empty()) return std::nullopt;
  const SpokenView view = spokenView(stage_, rooms_);
  if (const SpokenObject* object = find(view, focused_)) return object->at;
  return std::nullopt;
}
