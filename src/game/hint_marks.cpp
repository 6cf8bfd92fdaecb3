/*
 * Answers the hint control in up to three presses: a caption, then a hand over the target, then
 * everything put away. The marks' own visibility is the only record of which press comes next. The
 * dispatcher calls clearHint before any other handler, so the next hint press starts from the
 * caption again.
 */
#include "game/hint_marks.h"

#include "content/handler.h"
#include "game/hints.h"
#include "progress/menu_looks.h"
#include "rooms/rooms.h"
#include "shell/game_stage.h"
#include "shell/names.h"
#include "shell/stage_tree.h"

namespace {

constexpr std::string_view kPanel = "hint_txt";
constexpr std::string_view kSlot = "hint_slot";
constexpr std::string_view kHand = "hint_hand";

// The panel spans the view above or below its middle, away from what the hand points at, and
// clear of the close-up's close button.
constexpr Rect kPanelHigh{190, 92, 860, 80};
constexpr Rect kPanelLow{190, 628, 860, 80};

// The mark must already be on the stage, since the lookup is dereferenced unchecked.
DisplayObject& mark(GameStage& stage, std::string_view name) {
  return *stage.object(name);
}

// What the hand points at: the item to select first while it is not selected, else the tap.
DisplayObject* pointedAt(GameStage& stage, const Hint& hint) {
  if (!hint.item.empty()) {
    const std::string selected =
        names::selected(names::buttonItem(hint.item), names::roomCode(hint.item));
    if (!stage.state().flag(selected)) return stage::findShown(stage.root(), hint.item);
  }
  return stage::findShown(stage.root(), hint.tap);
}

bool inBar(GameStage& stage, const DisplayObject& object) {
  for (const DisplayObject* button : stage.itemButtons())
    if (button == &object) return true;
  return false;
}

}  // namespace

// Slot and hand have no place here; run gives them the target's rect before showing them.
const std::vector<ObjectDef>& hintMarks() {
  static const std::vector<ObjectDef> marks{
      {.name = kPanel,
       .kind = ObjectKind::kText,
       .at = kPanelHigh,
       .look = look::kCaption,
       .hidden = true},
      {.name = kSlot, .kind = ObjectKind::kPicture, .look = look::kHintSlot, .hidden = true},
      {.name = kHand, .kind = ObjectKind::kPicture, .look = look::kPointer, .hidden = true},
  };
  return marks;
}

void run(GameStage& stage, const Tapped&, const showHint_fnc&) {
  stage.play("Btn");
  DisplayObject& panel = mark(stage, kPanel);
  DisplayObject& hand = mark(stage, kHand);
  const std::optional<Hint> hint = currentHint(stage, allRooms());
  DisplayObject* target = hint ? pointedAt(stage, *hint) : nullptr;
  // With nothing to point at, the second press already closes the caption. Past the next block,
  // `target` is therefore never null.
  if (hand.visible || (panel.visible && !target)) {
    clearHint(stage);
    return;
  }
  if (!panel.visible) {
    panel.text = hint ? std::string(hint->nudge) : "No hint here.";
    // `high` describes the target, not the panel: a target above the middle sends the caption low.
    const bool high = target && target->rect.centreY() < layout::kCloseUp.centreY();
    panel.rect = high ? kPanelLow : kPanelHigh;
    panel.visible = true;
    return;
  }
  hand.rect = target->rect;
  hand.visible = true;
  if (inBar(stage, *target)) {
    DisplayObject& slot = mark(stage, kSlot);
    slot.rect = target->rect;
    slot.visible = true;
  }
}

void clearHint(GameStage& stage) {
  // Absent marks are skipped here, unlike in mark().
  for (std::string_view name : {kPanel, kSlot, kHand})
    if (DisplayObject* shown = stage.object(name)) shown->visible = false;
}
