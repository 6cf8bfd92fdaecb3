/*
 * Keeps each entry twice, as numbers in the stage's state and as symbols in the display's text,
 * which are added to and cleared together.
 */
#include "puzzles/arrow_entry.h"

#include <string>
#include <utility>

#include "shell/game_stage.h"
#include "shell/names.h"

const ArrowWay* arrowWay(std::string_view look) {
  for (const ArrowWay& way : kArrowWays) {
    // Points into the constant table, so it stays valid and is not the caller's to free.
    if (way.look == look) return &way;
  }
  return nullptr;
}

std::vector<const ArrowWay*> arrowsShown(std::string_view text) {
  std::vector<const ArrowWay*> shown;
  while (!text.empty()) {
    const ArrowWay* next = nullptr;
    for (const ArrowWay& way : kArrowWays) {
      if (text.starts_with(way.symbol)) next = &way;
    }
    // Nothing was removed from the text, so going on would loop forever.
    if (!next) break;
    shown.push_back(next);
    text.remove_prefix(next->symbol.size());
  }
  return shown;
}

void enterArrow(GameStage& stage, const Tapped& key, int k) {
  const std::string list = names::arrowList(key.room());
  std::vector<int> entered = stage.state().list(list);
  entered.push_back(k);
  stage.state().setList(list, std::move(entered));
  const DisplayObject* tapped = stage.object(key.name, key.scope);
  // Key 2 drawn as arrow-down stores 2 but shows ↓; indexing kArrowWays by number would give →.
  const ArrowWay* way = tapped ? arrowWay(tapped->look) : nullptr;
  DisplayObject* display = stage.object(names::arrowDisplay(key.room()), key.scope);
  // Without a display or a known look, the number still counts.
  if (display && way) display->text += way->symbol;
}

void clearArrows(GameStage& stage, const Tapped& tapped) {
  stage.state().setList(names::arrowList(tapped.room()), {});
  if (DisplayObject* display = stage.object(names::arrowDisplay(tapped.room()), tapped.scope)) {
    display->text.clear();
  }
}
