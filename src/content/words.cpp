/*
 * Looks words up by linear search in a room's tables and returns a pointer into the table, or null
 * when nothing fits. Views and items take the first match; object words are ranked, so the most
 * specific entry wins.
 */
#include "content/words.h"

#include <algorithm>
#include <string>

#include "shell/state_store.h"

const ViewWords* Words::scene(int number) const {
  // Close-up entries keep `scene` at 0, so a search for scene 0 must skip them.
  auto found = std::find_if(views.begin(), views.end(),
                            [&](const ViewWords& v) { return v.scene == number && !v.closeUp; });
  return found == views.end() ? nullptr : found;
}

const ViewWords* Words::closeUp(int number) const {
  auto found = std::find_if(views.begin(), views.end(),
                            [&](const ViewWords& v) { return v.closeUp == number; });
  return found == views.end() ? nullptr : found;
}

const ObjectWords* Words::object(std::string_view name, int scene, int closeUp, int state,
                                 const StateStore& flags) const {
  const ObjectWords* best = nullptr;
  int bestRank = -1;
  for (const ObjectWords& words : objects) {
    if (words.object != name || (words.state && words.state != state)) continue;
    if (!words.flag.empty() && !flags.flag(std::string(words.flag))) continue;
    const bool everywhere = !words.scene && !words.closeUp;
    const bool here = closeUp ? words.closeUp == closeUp : words.scene == scene && !words.closeUp;
    if (!everywhere && !here) continue;
    // The view outweighs the flag: an unflagged entry for this view ranks 2 and beats a flagged
    // one for everywhere at 1.
    const int rank = (here ? 2 : 0) + (words.flag.empty() ? 0 : 1);
    // On equal ranks the earlier entry stays.
    if (rank > bestRank) {
      best = &words;
      bestRank = rank;
    }
  }
  return best;
}

const ItemWords* Words::item(std::string_view name) const {
  auto found =
      std::find_if(items.begin(), items.end(), [&](const ItemWords& i) { return i.item == name; });
  return found == items.end() ? nullptr : found;
}
