#include "content/words.h"

#include <algorithm>

const ViewWords* Words::scene(int number) const {
  auto found = std::find_if(views.begin(), views.end(),
                            [&](const ViewWords& v) { return v.scene == number && !v.closeUp; });
  return found == views.end() ? nullptr : found;
}

const ViewWords* Words::closeUp(int number) const {
  auto found = std::find_if(views.begin(), views.end(),
                            [&](const ViewWords& v) { return v.closeUp == number; });
  return found == views.end() ? nullptr : found;
}

const ObjectWords* Words::object(std::string_view name, int scene, int closeUp, int state) const {
  const ObjectWords* anywhere = nullptr;
  for (const ObjectWords& words : objects) {
    if (words.object != name || (words.state && words.state != state)) continue;
    if (!words.scene && !words.closeUp) {
      if (!anywhere) anywhere = &words;
    } else if (closeUp ? words.closeUp == closeUp : words.scene == scene && !words.closeUp) {
      return &words;
    }
  }
  return anywhere;
}

const ItemWords* Words::item(std::string_view name) const {
  auto found =
      std::find_if(items.begin(), items.end(), [&](const ItemWords& i) { return i.item == name; });
  return found == items.end() ? nullptr : found;
}
