#include "game/dispatch.h"

#include <variant>

#include "game/hint_marks.h"
#include "game/start_up.h"
#include "inventory/close_up_overlay.h"
#include "inventory/inventory_bar.h"
#include "inventory/pick_up_and_use.h"
#include "progress/level_flow.h"
#include "progress/menu_screens.h"
#include "progress/outside_links.h"
#include "progress/promoted_games.h"
#include "progress/sound_switches.h"
#include "progress/tutorial.h"
#include "progress/walkthrough_dialog.h"
#include "puzzles/arrow_console.h"
#include "puzzles/geometry_locks.h"
#include "puzzles/sequence_locks.h"
#include "puzzles/symbol_locks.h"
#include "puzzles/tile_board.h"
#include "puzzles/widget_setup.h"
#include "shell/navigation.h"
#include "shell/visibility.h"

// Every alternative has its own `run` or `enter` overload next to its subject; a new handler
// kind without one does not compile here.
void runHandler(GameStage& stage, const Handler& handler, const Tapped& tapped) {
  // A hint answers the room as it stood; any other tap may have moved it on.
  if (!std::holds_alternative<showHint_fnc>(handler.call)) clearHint(stage);
  std::visit([&](const auto& call) { run(stage, tapped, call); }, handler.call);
}

void runEntryRule(GameStage& stage, const EntryRule& rule, DisplayObject& scope) {
  std::visit([&](const auto& call) { enter(stage, scope, call); }, rule.rule);
}
