#include "game/spoken_view.h"

#include <algorithm>
#include <cmath>

#include "game/spoken_names.h"
#include "progress/menu_looks.h"
#include "puzzles/arrow_entry.h"
#include "shell/content.h"
#include "shell/game_stage.h"
#include "shell/stage_tree.h"

namespace {

// A point of `object` where a finger reaches it: its centre, or failing that the first point
// of a grid over it that nothing above it covers.
std::optional<std::pair<double, double>> reachable(DisplayObject& root,
                                                   const DisplayObject& object) {
  const Rect& r = object.rect;
  if (stage::hit(root, r.centreX(), r.centreY()) == &object) return {{r.centreX(), r.centreY()}};
  constexpr int kGrid = 5;
  for (int i = 0; i < kGrid; ++i) {
    for (int j = 0; j < kGrid; ++j) {
      const double x = r.x + r.w * (j + 0.5) / kGrid, y = r.y + r.h * (i + 0.5) / kGrid;
      if (stage::hit(root, x, y) == &object) return {{x, y}};
    }
  }
  return std::nullopt;
}

// Reading order: the view's objects row by row from the top, left to right in a row, then the
// bar from its first slot, then the top strip from the left. A row is the objects whose middles
// lie beside the first of them, from the top.
int group(const SpokenObject& o) {
  if (o.at.within(layout::kBar)) return 1;
  if (o.at.within(layout::kTopBar)) return 2;
  return 0;
}
void sortInReadingOrder(std::vector<SpokenObject>& objects) {
  std::stable_sort(
      objects.begin(), objects.end(), [](const SpokenObject& a, const SpokenObject& b) {
        return std::pair(group(a), a.at.centreY()) < std::pair(group(b), b.at.centreY());
      });
  std::vector<int> rows(objects.size());
  for (std::size_t i = 1, first = 0; i < objects.size(); ++i) {
    const SpokenObject& head = objects[first];
    const bool sameRow = group(objects[i]) == group(head) && group(head) != 1 &&
                         objects[i].at.centreY() < head.at.y + head.at.h;
    if (!sameRow) first = i;
    rows[i] = sameRow ? rows[i - 1] : rows[i - 1] + 1;
  }
  std::vector<std::size_t> order(objects.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return std::pair(rows[a], objects[a].at.centreX()) <
           std::pair(rows[b], objects[b].at.centreX());
  });
  std::vector<SpokenObject> sorted;
  for (std::size_t i : order)
    sorted.push_back(std::move(objects[i]));
  objects = std::move(sorted);
}

// An arrow lock's screen, told by the ways of its arrows and how many there are: eight arrows
// read as symbols are hard to follow by ear.
std::string screenWords(const DisplayObject& screen) {
  const std::vector<const ArrowWay*> shown = arrowsShown(screen.text);
  if (shown.empty()) return "The screen is blank.";
  std::string says = "The screen shows " + std::to_string(shown.size()) +
                     (shown.size() == 1 ? " arrow: " : " arrows: ");
  for (std::size_t i = 0; i < shown.size(); ++i)
    says += std::string(i ? ", " : "") + std::string(shown[i]->word);
  return says + ".";
}

}  // namespace

SpokenView spokenView(GameStage& stage, const std::vector<const Room*>& rooms) {
  const Speaker speaker{stage, rooms};
  SpokenView view;
  if (const ViewWords* words = speaker.view()) view.says = words->says;
  DisplayObject& root = stage.root();
  const bool closeUp = stage.closeUpShown();
  stage::forEachShown(root, [&](const DisplayObject& object) {
    // A close-up covers the view beneath it: what the scene shows is not told under it.
    const auto& scene = root.stateChildren;
    const bool inScene = &object >= scene.data() && &object < scene.data() + scene.size();
    // A picture laid out beyond the stage's edge is not in sight.
    const bool inView =
        (!closeUp || !inScene) && object.rect.overlaps({0, 0, kStageWidth, kStageHeight});
    if (!object.takesTaps()) {
      if (inView) {
        const ObjectWords* words = speaker.written(object);
        // The texts meant to be read (captions, paragraphs) say themselves, and the screens of
        // arrows entered (a lock's, the console's) say their arrows; a screen's title is its
        // view's first words already.
        const bool read = object.kind == ObjectKind::kText && !object.text.empty() &&
                          (object.look == look::kCaption || object.look == look::kParagraph);
        const bool screen = object.kind == ObjectKind::kText &&
                            (object.look == "arrow-screen" || object.look == "console-text");
        if (words || read || screen) {
          view.says += view.says.empty() ? "" : " ";
          view.says += words    ? std::string(words->says)
                       : screen ? screenWords(object)
                                : object.text;
        }
      }
      return;
    }
    // What a tap does nothing to is not offered (the close-up's backdrop), except a level's
    // lock, which tells what lies under it.
    if (!object.onTap && !object.onDown && object.look != look::kLock) return;
    if (speaker.takenAlready(object)) return;
    const auto at = reachable(root, object);
    if (!at) return;
    view.objects.push_back({.name = object.name,
                            .says = speaker.name(object),
                            .at = object.rect,
                            .x = at->first,
                            .y = at->second});
  });
  sortInReadingOrder(view.objects);
  // The hint's hand is a picture over what it points at: told, it names that.
  if (const DisplayObject* hand = stage::findShown(root, "hint_hand")) {
    for (const SpokenObject& object : view.objects) {
      if (object.at == hand->rect) view.says += " The hint points at: " + object.says + ".";
    }
  }
  return view;
}
