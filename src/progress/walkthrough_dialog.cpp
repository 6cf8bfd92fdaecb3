/*
 * Defines a modal dialog from a full-stage clip and two separate buttons, all hidden at first, and
 * opens or closes the three together. The tap handlers all end in one helper that sets the shown
 * state of each piece: the opening handler calls it directly, and both buttons reach it through
 * the shared closing routine.
 */
#include "progress/walkthrough_dialog.h"

#include "content/handler.h"
#include "progress/menu_looks.h"
#include "progress/outside_links.h"
#include "shell/game_stage.h"

namespace {

// Spans x 340 to 940 and y 200 to 520. The text and both buttons have their own stage coordinates
// inside it, so moving the panel means moving them too.
constexpr Rect kPanel{340, 200, 600, 320};

// The dialog's card and its question move with the backdrop: hiding it hides them.
const ClipDef& dialogCard() {
  // Static because the dialog's definition keeps a pointer to this card.
  static const ClipDef card{
      .fixed = {
          {.name = "wt_panel", .kind = ObjectKind::kPicture, .at = kPanel, .look = look::kPanel},
          {.name = "wt_txt",
           .kind = ObjectKind::kText,
           .at = {380, 230, 520, 140},
           .look = look::kParagraph,
           .text = "Stuck? Watch a video of this level being solved. It opens in your "
                   "browser; the room stays as it is."}}};
  return card;
}

// A button that is not on the stage is skipped. Visibility and enabling change together, so a
// closed dialog leaves no button that still accepts taps.
void setButton(GameStage& stage, std::string_view name, bool open) {
  if (DisplayObject* button = stage.object(name)) {
    button->visible = open;
    button->enabled = open;
  }
}

void setOpen(GameStage& stage, bool open) {
  stage.setShown("wachstage_mc", open, stage.root());
  setButton(stage, "watchnow_btn", open);
  setButton(stage, "watchlater_btn", open);
}

}  // namespace

// The backdrop covers the whole stage, so nothing else can be tapped while the dialog is open.
const std::vector<ObjectDef>& walkthroughDialog() {
  // The buttons stand beside the clip, not in it, so hiding the clip leaves them alone and they
  // have to be switched separately.
  static const std::vector<ObjectDef> dialog{
      {.name = "wachstage_mc",
       .kind = ObjectKind::kClip,
       .at = {0, 0, kStageWidth, kStageHeight},
       .look = look::kVeil,
       .hidden = true,
       .backdrop = true,
       .clip = &dialogCard()},
      {.name = "watchnow_btn",
       .at = {380, 410, 250, 80},
       .look = look::kButton,
       .text = "Watch now",
       .hidden = true,
       .down = watchnow_fnc{}},
      {.name = "watchlater_btn",
       .at = {650, 410, 250, 80},
       .look = look::kButton,
       .text = "Later",
       .hidden = true,
       .down = watchlater_fnc{}},
  };
  return dialog;
}

void run(GameStage& stage, const Tapped&, const showwt_fnc&) {
  stage.play("Btn");
  setOpen(stage, true);
}

void run(GameStage& stage, const Tapped&, const watchnow_fnc&) {
  // Closing comes first, so the player returns from the video to the room and not to the dialog.
  terminateWt_fnc(stage);
  playVid_fnc(stage);
}

void run(GameStage& stage, const Tapped&, const watchlater_fnc&) {
  terminateWt_fnc(stage);
}

void terminateWt_fnc(GameStage& stage) {
  setOpen(stage, false);
}
