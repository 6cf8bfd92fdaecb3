/*
 * Solves one code lock and checks the order in which its effects happen. ProbeGame calls `look` at
 * the sound and again at the scene, so each log entry shows how far the handler had got by then.
 */
#include "puzzles/lock_success.h"

#include <gtest/gtest.h>

#include "puzzles/probe_game.h"
#include "puzzles/puzzle_room.h"

namespace {

TEST(LockSuccess, FlagSoundDeselectionAndItemComeBeforeTheScene) {
  PuzzleRoom room({.room = "14", .scene = 261, .target = 257, .kind = "code", .hide = "hint"});
  room.add({.name = "locktxt1_14",
            .kind = ObjectKind::kText,
            .at = PuzzleRoom::place(1, 180),
            .text = "0"});
  room.add({.name = "s14_lock1", .at = PuzzleRoom::place(1, 300), .tap = LockBtn_fnc{}});
  room.check(checkCode_fnc1{.scene = 257, .code = "1", .sound = "Opencloset", .hide = "hint"});
  ProbeGame game(contentWith({&room.room()}));
  game.run("goto 239");
  game.stage().itemButton("s14_hint")->visible = true;
  // The item is selected before the puzzle opens, so its deselection can show in the log. One tap
  // on the lock then takes the text from 0 to the code 1.
  game.run("tap s14_hint\ntap s14_1box\ntap s14_lock1");

  // Drops what the setup logged, leaving the enter tap's entries alone.
  game.log.clear();
  game.look = [&] {
    GameStage& stage = game.stage();
    return std::string(stage.state().flag("icode_14") ? "solved" : "locked") +
           (stage.slot(1).state == 2 ? ", hint selected" : "") +
           (stage.itemButton("s14_hint")->visible ? ", hint in the bar" : "");
  };
  game.run("tap s14_enter1");
  EXPECT_EQ(game.log, (std::vector<std::string>{
                          "sndOpencloset: solved, hint selected, hint in the bar",
                          "scene 257: solved",
                      }));
}

}  // namespace
