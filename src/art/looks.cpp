/*
 * Finds the picture for a look key. The modules' tables are merged once into a sorted list, which
 * findLook searches by halves after going through the room's own table in order.
 */
#include "art/looks.h"

#include <algorithm>
#include <vector>

#include "art/item_pictures.h"
#include "art/loading_pictures.h"
#include "art/menu_pictures.h"
#include "art/props.h"
#include "art/rooms/room_art.h"
#include "art/screen_pictures.h"
#include "art/tour_pictures.h"
#include "art/ui_pictures.h"
#include "art/widget_pictures.h"

namespace art {

namespace {

// The shared pictures of every module, listed by hand, sorted by key for lookup.
const std::vector<Look>& shared() {
  // Built on the first call and never changed after, so pointers into it stay good.
  static const std::vector<Look> looks = [] {
    std::vector<Look> all;
    for (std::span<const Look> part : {controlLooks(), screenLooks(), menuLooks(), tourLooks(),
                                       loadingLooks(), propLooks(), itemLooks(), widgetLooks()}) {
      all.insert(all.end(), part.begin(), part.end());
    }
    // The sort does not keep equal keys in order, so a key must not appear in two modules.
    std::sort(all.begin(), all.end(), [](const Look& a, const Look& b) { return a.key < b.key; });
    return all;
  }();
  return looks;
}

}  // namespace

const Look* findLook(std::string_view key, std::string_view room) {
  for (const Look& look : roomLooks(room)) {
    if (look.key == key) return &look;
  }
  const std::vector<Look>& looks = shared();
  auto found = std::lower_bound(looks.begin(), looks.end(), key,
                                [](const Look& look, std::string_view k) { return look.key < k; });
  // A missing key lands on the next greater one, as "door" may on "door-closed", hence the
  // equality test.
  return found != looks.end() && found->key == key ? &*found : nullptr;
}

std::span<const Look> sharedLooks() {
  return shared();
}

}  // namespace art
