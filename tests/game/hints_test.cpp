#include "game/hints.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

TEST(Hints, EachRoomsEntryNamesItsFirstStep) {
  const struct {
    const char* label;
    const char* hint;
  } kEntries[] = {
      {"A",
       "hint s01_goright - \"Nothing in here opens with bare hands. Have a look around the "
       "right-hand side of the room.\""},
      {"B", "hint s02_govase - \"The vase on its stand looks light enough to carry.\""},
      {"C", "hint s03_gowood - \"The wooden crate in the corner is not nailed shut.\""},
      {"D", "hint s04_getball - \"Something round lies on the floor, in plain sight.\""},
      {"H", "hint s08_gobed - \"The bedside lamp has a little drawer in its foot.\""},
  };
  for (const auto& entry : kEntries) {
    TestGame game;
    game.run(std::string("goto ") + entry.label);
    EXPECT_EQ(game.ask("hint"), entry.hint) << entry.label;
  }
  TestGame game;
  EXPECT_EQ(game.ask("hint"), "hint - - \"\"") << "the main menu has no hints";
}

// Room 04's bag lock: the paper that gives its code away comes first, then the way to the lock,
// then each wheel that is wrong, then the button that opens it. Reading changes nothing.
TEST(Hints, ALockPointsAtItsClueThenAtEachWrongWheelThenAtItsButton) {
  TestGame game;
  game.run(
      "goto D\ntap s04_getball\ntap s04_gorack\ntap s04_ovase\ntap s04_getkey1\ntap s04_1safe\n"
      "tap s04_getbag\ntap s04_back1\ntap s04_gobasket\ntap s04_gethint\ntap s04_back1\n"
      "tap s04_gopic\ntap s04_opic\ntap s04_key1\ntap s04_1closet\ntap s04_getknife\n"
      "tap s04_ball\ntap s04_knife\ntap s04_useknife\ntap s04_getsd");
  const auto flags = game.stage().state().allFlags();
  const std::string nudge =
      " - \"The bag has a lock of four digits. The paper from the basket has two sides.\"";
  // From the emptied closet the paper's close-up opens from the bar, then turns over.
  EXPECT_EQ(game.ask("hint"), "hint s04_hint" + nudge);
  EXPECT_EQ(game.ask("hint"), "hint s04_hint" + nudge);
  EXPECT_EQ(game.run("? scene\n? overlay"), "scene 71 D\noverlay hidden\n");
  EXPECT_EQ(game.stage().state().allFlags(), flags) << "a hint changes no flag";
  game.run("tap s04_hint");
  EXPECT_EQ(game.ask("hint"), "hint s04_ohint" + nudge);
  game.run("tap s04_ohint");
  // Seen once, the clue is not pointed at again, even with the paper put away.
  game.run("tap close1_btn");
  EXPECT_EQ(game.ask("hint"), "hint s04_bag" + nudge);
  game.run("tap s04_bag");
  EXPECT_EQ(game.ask("hint"), "hint s04_obag" + nudge);
  game.run("tap s04_obag");
  EXPECT_EQ(game.ask("hint"), "hint s04_lock1" + nudge);
  game.run("tap s04_lock1\ntap s04_lock1\ntap s04_lock1\ntap s04_lock1");
  EXPECT_EQ(game.ask("hint"), "hint s04_lock2" + nudge);
  game.run(
      "tap s04_lock2\ntap s04_lock2\ntap s04_lock2\ntap s04_lock2\ntap s04_lock2\n"
      "tap s04_lock2\ntap s04_lock2\ntap s04_lock4\ntap s04_lock4\ntap s04_lock4");
  EXPECT_EQ(game.ask("hint"), "hint s04_lock3" + nudge);
  game.run("tap s04_lock3\ntap s04_lock3\ntap s04_lock3\ntap s04_lock3\ntap s04_lock3");
  EXPECT_EQ(game.ask("hint"), "hint s04_enter2" + nudge);
  game.run("tap s04_enter2");
  EXPECT_EQ(game.ask("hint"), "hint s04_getswitch - \"The bag is open. What is inside?\"");
}

// Room 08's tablet: the tile board's folder, then each tile that does not stand upright until
// the picture is whole; then the dials its picture shows, each until it points right.
TEST(Hints, ATileBoardPointsAtEachTileNotUprightAndADialLockAtEachWrongDial) {
  TestGame game;
  game.run("goto H");
  for (const char* flag : {"key1_pos_08", "book_pos_08", "tab_pos_08", "ichar_08", "cage_pos_08"})
    game.stage().state().setFlag(flag, true);
  game.stage().itemButton("s08_tab")->visible = true;
  const std::string board =
      " - \"The tablet's picture is in pieces. Turn every piece until it stands upright.\"";
  EXPECT_EQ(game.ask("hint"), "hint s08_tab" + board);
  game.run("tap s08_tab");
  EXPECT_EQ(game.ask("hint"), "hint s08_folder1" + board);
  game.run("tap s08_folder1");
  int turns = 0;
  for (; turns < 36 && !game.stage().state().flag("ijig_08"); ++turns) {
    const std::string hint = game.ask("hint");
    ASSERT_EQ(hint.rfind("hint s01_jig", 0), 0u) << hint;
    const std::string tile = hint.substr(5, hint.find(' ', 5) - 5);
    EXPECT_EQ(game.ask("object " + tile).find("rotation=0 "), std::string::npos) << tile;
    game.run("tap " + tile);
  }
  EXPECT_TRUE(game.stage().state().flag("ijig_08")) << "still in pieces after " << turns;
  const std::string dials =
      " - \"The clock's cupboard has two dials. The tablet's picture shows how they should "
      "point.\"";
  game.run("tap close1_btn\ngoto 148");
  for (int k = 0; k < 9; ++k) {
    EXPECT_EQ(game.ask("hint"), "hint s08_ang1" + dials);
    game.run("tap s08_ang1");
  }
  EXPECT_EQ(game.ask("hint"), "hint s08_ang2" + dials);
  game.run("tap s08_ang2\ntap s08_ang2\ntap s08_ang2\ntap s08_ang2");
  EXPECT_EQ(game.ask("hint"), "hint s08_enter2" + dials);
}

// Room 09: the clock's hands in their close-up, then the numeral wheels of the hall stand's
// drawer, each pointed at until it shows its place of the solution.
TEST(Hints, TheClocksHandsAndANumeralLockPointAtEachWrongPlace) {
  TestGame game;
  // The clues seen first: the hints lead to a lock's clue before they lead to its wheels.
  game.run(
      "goto I\ntap s09_godoor\ntap s09_goscreen\ntap s09_back4\ntap s09_back1\ntap s09_gorack\n"
      "tap s09_getclock\ntap s09_clock");
  const std::string hands =
      " - \"The clock's hands can be turned. The screen beside the exit door shows a clock too.\"";
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(game.ask("hint"), "hint s09_ang1" + hands);
    game.run("tap s09_ang1");
  }
  EXPECT_EQ(game.ask("hint"), "hint s09_ang2" + hands);
  game.run("tap s09_ang2\ntap s09_ang2\ntap s09_ang2\ntap s09_ang2\ntap s09_ang2\ntap s09_ang2");
  EXPECT_EQ(game.ask("hint"), "hint s09_enter3" + hands);

  game.run(
      "tap s09_enter3\ntap s09_getkey1\ntap s09_key1\ntap s09_1drwr\ntap s09_getnail\n"
      "tap s09_back1\ntap s09_gowd\ntap s09_1wd\ntap s09_mov1\ntap s09_mov2\ntap s09_mov2\n"
      "tap s09_mov3\ntap s09_mov3\ntap s09_mov3\ntap s09_mov3\ntap s09_mov3\ntap s09_enter1\n"
      "tap s09_getshirt\ntap s09_getscissors\ntap s09_shirt\ntap s09_nail\ntap s09_usenail\n"
      "tap close1_btn\ntap s09_gotree\ntap s09_2drwr");
  const std::string numerals =
      " - \"The hall stand's drawer wants three numerals. What was under the patch?\"";
  EXPECT_EQ(game.ask("hint"), "hint s09_rom1" + numerals);
  for (int k = 0; k < 4; ++k)
    game.run("tap s09_rom1");
  // Turned one past III, the first wheel is wrong again, and stays so until it comes round.
  EXPECT_EQ(game.ask("hint"), "hint s09_rom1" + numerals);
  for (int k = 0; k < 12; ++k)
    game.run("tap s09_rom1");
  EXPECT_EQ(game.ask("value romtxt1_09"), "value romtxt1_09 III");
  EXPECT_EQ(game.ask("hint"), "hint s09_rom2" + numerals);
  game.run("tap s09_rom2\ntap s09_rom2");
  EXPECT_EQ(game.ask("hint"), "hint s09_rom3" + numerals);
  for (int k = 0; k < 9; ++k)
    game.run("tap s09_rom3");
  EXPECT_EQ(game.ask("hint"), "hint s09_enter2" + numerals);
}

// A step that needs an item names it, once the player stands where it is used.
TEST(Hints, TheItemToSelectComesWithTheTapItIsFor) {
  TestGame game;
  game.run(
      "goto A\ntap s01_goright\ntap s01_gethammer\ntap s01_back1\ntap s01_goleft\n"
      "tap s01_getbox\ntap s01_back1");
  const std::string nudge =
      " \"The box is shut tight and has no keyhole. Look at it closely: "
      "something you carry is not gentle.\"";
  EXPECT_EQ(game.ask("hint"), "hint s01_box -" + nudge);
  game.run("tap s01_box");
  EXPECT_EQ(game.ask("hint"), "hint s01_usehammer s01_hammer" + nudge);
}

}  // namespace
