/*
 * Toggles an item's selection from a tap on its button; the second handler also opens or hides the
 * close-up to match. focreset runs on each tap before a new selection is set, so at most one item
 * stays selected.
 */
#include "inventory/inventory_bar.h"

#include <string>

#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

// Deselects and reports true if the tapped item was selected; otherwise selects it alone.
bool toggleSelection(GameStage& stage, const Tapped& tapped, int slot) {
  const std::string flag = names::selected(names::buttonItem(tapped.name), tapped.room());
  // Read before focreset, which would clear the answer.
  const bool wasSelected = stage.state().flag(flag);
  stage.focreset();
  if (!wasSelected && slot >= 1 && slot <= kSlotCount) {
    stage.state().setFlag(flag, true);
    stage.slot(slot).state = 2;
  }
  return wasSelected;
}

}  // namespace

void run(GameStage& stage, const Tapped& tapped, const hitItem_fnc1& h) {
  toggleSelection(stage, tapped, h.slot);
}

void run(GameStage& stage, const Tapped& tapped, const hitItem_fnc2& h) {
  if (toggleSelection(stage, tapped, h.slot)) {
    stage.hideCloseUp();
  } else {
    stage.openCloseUp(names::closeUpLabel(names::buttonItem(tapped.name), tapped.room()));
  }
}
