/*
 * Builds rooms that hold a single lock, plays them with scripted taps and compares the sounds,
 * scenes and wheel readings that result. A table row passes through lockOf, which gets its check
 * from checkOf and lets wheelLock add the displays and step buttons; PuzzleGame then runs the
 * room. The solution text travels as a string view, so the tests keep the string in a local that
 * outlives the game. The last part uses a hand-written room and a fixture of its own, because
 * there the lock sits in a close-up and leads to another close-up instead of a scene.
 */
#include "puzzles/symbol_locks.h"

#include <gtest/gtest.h>

#include "puzzles/puzzle_game.h"
#include "shell/stage_tree.h"

namespace {

enum class Wheel { kDigit, kLetter14, kLetter6, kNumeral, kSymbol };

// Ties a wheel to its object names, its starting text and its tap handler. wheelLock, shows and
// the tests all take the names from here, so a changed name has to be changed in one place.
struct WheelKind {
  std::string_view button;  // s<LL>_<button><k>
  std::string_view field;   // <field>txt<k>_<LL>; empty: the symbol's number and picture
  std::string_view first;
  Handler step;
  std::string_view kind;  // of the solved flag
};

// The two letter wheels share names, first letter and flag kind and differ in the step handler
// alone. A symbol wheel leaves the switch for the last return, and its field and first stay empty,
// so callers must test for kSymbol before using either.
WheelKind kindOf(Wheel wheel) {
  switch (wheel) {
    case Wheel::kDigit:
      return {"lock", "lock", "0", LockBtn_fnc{}, "code"};
    case Wheel::kLetter14:
      return {"char", "char", "A", charBtn_fnc1{}, "char"};
    case Wheel::kLetter6:
      return {"char", "char", "A", charBtn_fnc2{}, "char"};
    case Wheel::kNumeral:
      return {"rom", "rom", " ", romBtn_fnc{}, "rom"};
    case Wheel::kSymbol:
      break;
  }
  return {"mov", "", "", SymBtn_fnc{}, "sym"};
}

// The six entries are null pointers: the clip gets its six states but no drawing for them. Rooms
// keep its address, which is why it lives at namespace scope and not inside wheelLock.
const ClipDef kSixPictures{.states = std::vector<const StateDef*>(6)};

// A lock of `count` wheels on the scenes of `lock`, checked by `check`.
std::unique_ptr<PuzzleRoom> wheelLock(Wheel wheel, PuzzleRoom::Lock lock, int count,
                                      Handler check) {
  const WheelKind kind = kindOf(wheel);
  // lock was passed by value, so this changes a copy. The kind follows from the wheel, and callers
  // leave it out of the lock they hand in.
  lock.kind = kind.kind;
  auto room = std::make_unique<PuzzleRoom>(lock);
  for (int k = 1; k <= count; ++k) {
    // A symbol wheel needs two things where the others need one text field: a clip for the picture
    // and a number in the stage state that counts the steps. The number gets a set-up step, on
    // which the fresh start at a new showing depends.
    if (wheel == Wheel::kSymbol) {
      room->add({.name = room->widget("sym", k),
                 .kind = ObjectKind::kClip,
                 .at = PuzzleRoom::place(k, 180),
                 .clip = &kSixPictures});
      room->setUp(SetNumber{.name = room->keep(names::symbolValue(k, lock.room))});
    } else {
      room->add({.name = room->text(kind.field, k),
                 .kind = ObjectKind::kText,
                 .at = PuzzleRoom::place(k, 180),
                 .text = kind.first});
    }
    // Display and button of a wheel share the number k and the first argument of place; 180 and
    // 300 keep them apart.
    room->add(
        {.name = room->widget(kind.button, k), .at = PuzzleRoom::place(k, 300), .tap = kind.step});
  }
  room->check(std::move(check));
  return room;
}

// What wheel k shows: its text, or the symbol's number and picture state.
std::string shows(PuzzleGame& game, Wheel wheel, int k) {
  // Text wheels are read straight from their field. For a symbol the number and the picture are
  // reported together, so a test notices if they drift apart: numbers count from 0 and states from
  // 1, hence "5 state 6" after five taps.
  if (wheel != Wheel::kSymbol) {
    return game.stage().object(game.room().text(kindOf(wheel).field, k))->text;
  }
  const std::string value = names::symbolValue(k, game.room().code());
  return std::to_string(game.stage().state().number(value)) + " state " +
         std::to_string(game.widget("sym", k).state);
}

// --- the uses table of the symbol locks, one row per lock scene ---

struct LockRow {
  Wheel wheel;
  std::string_view room;
  int scene;
  int wheels;
  FixedList<std::string_view, 9> solution;  // one value per wheel
  std::vector<int> taps;                    // from a fresh showing, per wheel
  // Written without the "snd" that the game's log puts in front.
  std::string_view sound;
  std::string_view hide;
  int target;
};

// clang-format off
const std::vector<LockRow> kLockRows{
    {Wheel::kSymbol, "02", 34, 3, {"3", "5", "2"}, {3, 5, 2}, "Opencloset", "paper2", 32},
    {Wheel::kLetter14, "05", 91, 3, {"M", "E", "N"}, {7, 2, 8}, "Opendrwr", "paper3", 87},
    // The table names scene 255, room 14's size lock; room 07's lock is its otherwise unused 124.
    {Wheel::kLetter6, "07", 124, 3, {"H", "M", "Q"}, {1, 3, 4}, "Opendrwr", "", 122},
    {Wheel::kLetter14, "08", 144, 4, {"E", "Z", "K", "L"}, {2, 13, 5, 6}, "Opencloset", "book", 142},
    {Wheel::kSymbol, "09", 161, 3, {"1", "2", "5"}, {1, 2, 5}, "Opensafe", "", 159},
    {Wheel::kNumeral, "09", 165, 3, {"III", "II", "IX"}, {3, 2, 9}, "Opendrwr", "shirt2", 163},
    {Wheel::kDigit, "10", 181, 4, {"3", "5", "1", "6"}, {3, 5, 1, 6}, "Opendoor", "bear", 183},
    {Wheel::kDigit, "13", 235, 4, {"1", "9", "9", "4"}, {1, 9, 9, 4}, "Opendoor", "iron", 237},
    {Wheel::kDigit, "14", 261, 3, {"4", "2", "5"}, {4, 2, 5}, "Opencloset", "hint", 257},
    {Wheel::kLetter14, "15", 285, 3, {"N", "T", "I"}, {8, 12, 4}, "Opendoor", "ps", 288},
    {Wheel::kLetter14, "16", 296, 5, {"C", "A", "L", "O", "R"}, {1, 0, 6, 9, 11}, "Openbox", "cup2", 294},
    {Wheel::kDigit, "19", 358, 3, {"2", "9", "0"}, {2, 9, 0}, "Opendrwr", "hint", 356},
    {Wheel::kDigit, "20", 380, 3, {"2", "5", "5"}, {2, 5, 5}, "Openbox", "", 378},
};
// clang-format on

std::string joined(const FixedList<std::string_view, 9>& places) {
  // No separator goes between the places: {"4", "2", "5"} becomes "425". That works while a place
  // is one character; for numerals the borders would be lost, as "III" and "II" would run into
  // "IIIII".
  std::string text;
  for (std::string_view place : places)
    text += place;
  return text;
}

// The check of a row, with the arguments in the order its handler takes them.
Handler checkOf(const LockRow& row, std::string_view text) {
  // The numeral check takes the row's list, because one place there can be several characters
  // long; the other checks take the joined text. Views of text and of the row go into the handler,
  // so both must stay alive while the room is in use.
  switch (row.wheel) {
    case Wheel::kDigit:
      return checkCode_fnc1{
          .scene = row.target, .code = text, .sound = row.sound, .hide = row.hide};
    case Wheel::kLetter14:
    case Wheel::kLetter6:
      return checkChar_fnc1{
          .solution = text, .sound = row.sound, .hide = row.hide, .scene = row.target};
    case Wheel::kNumeral:
      return checkRom_fnc{
          .solution = row.solution, .sound = row.sound, .hide = row.hide, .scene = row.target};
    case Wheel::kSymbol:
      break;
  }
  return checkSym_fnc1{.scene = row.target, .solution = text, .sound = row.sound, .hide = row.hide};
}

// The sound expected on a wrong entry depends on the wheel: letter locks answer with Beepreset,
// the others with Closed.
std::string_view refusal(Wheel wheel) {
  return wheel == Wheel::kLetter14 || wheel == Wheel::kLetter6 ? "Beepreset" : "Closed";
}

// text is a reference to the caller's string and is not copied here. Passing a temporary would
// leave the check with a view of a destroyed string if it holds on to the view.
std::unique_ptr<PuzzleRoom> lockOf(const LockRow& row, const std::string& text) {
  return wheelLock(row.wheel,
                   {.room = row.room, .scene = row.scene, .target = row.target, .hide = row.hide},
                   row.wheels, checkOf(row, text));
}

TEST(SymbolLocks, EveryLockInUseOpensWithItsSolutionFromAFreshShowing) {
  for (const LockRow& row : kLockRows) {
    SCOPED_TRACE("room " + std::string(row.room) + " scene " + std::to_string(row.scene));
    // Declared before game, so it is destroyed after it and the check's view stays valid for the
    // whole pass.
    const std::string text = joined(row.solution);
    PuzzleGame game(lockOf(row, text));
    // Compared before any tap is sent: reaching the lock has to play sndClosed once and show the
    // row's scene.
    EXPECT_EQ(game.reached(), "sound sndClosed\nscene " + std::to_string(row.scene) + "\n");
    // No solution in use is the row a fresh showing starts from.
    game.expectRefuses(refusal(row.wheel));
    // The counts assume wheels that still stand at their first position, so the refusal just
    // before must not have moved them. In the row for scene 261 the three buttons get 4, 2 and 5
    // taps, which spells 425.
    for (int k = 1; k <= row.wheels; ++k)
      game.run(taps(game.room().widget(kindOf(row.wheel).button, k), row.taps[k - 1]));
    game.expectOpens(row.sound, row.target);
  }
}

TEST(SymbolLocks, WheelsStepThroughTheirCycleAndWrap) {
  struct Case {
    Wheel wheel;
    int taps;
    std::string shows;
  };
  // The counts cover a step inside the cycle, the last position and the step that wraps. They give
  // the cycle lengths: 10 digits, 14 or 6 letters, 13 numerals counting the blank, 6 symbols.
  const Case cases[] = {
      {Wheel::kDigit, 1, "1"},          {Wheel::kDigit, 9, "9"},
      {Wheel::kDigit, 10, "0"},         {Wheel::kLetter14, 1, "C"},
      {Wheel::kLetter14, 13, "Z"},      {Wheel::kLetter14, 14, "A"},
      {Wheel::kLetter6, 4, "Q"},        {Wheel::kLetter6, 5, "Z"},
      {Wheel::kLetter6, 6, "A"},        {Wheel::kNumeral, 1, "I"},
      {Wheel::kNumeral, 12, "XII"},     {Wheel::kNumeral, 13, " "},
      {Wheel::kSymbol, 5, "5 state 6"}, {Wheel::kSymbol, 6, "0 state 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.taps) + " taps to " + c.shows);
    // Any solution the wheel can show will do: the steps are what is watched.
    const std::string first(c.wheel == Wheel::kSymbol ? "1" : kindOf(c.wheel).first);
    // The row is a temporary that ends with this statement, but its views point at literals and at
    // first, which live on. The lock has a single wheel and is not meant to be opened here.
    PuzzleGame game(lockOf({c.wheel, "02", 34, 1, {first}, {}, "Openbox", "", 32}, first));
    const std::string_view button = game.room().widget(kindOf(c.wheel).button, 1);
    // The first tap runs alone so that its sound can be compared: sndClick for a digit, sndLock
    // for the other wheels.
    EXPECT_EQ(game.run(taps(button, 1)),
              c.wheel == Wheel::kDigit ? "sound sndClick\n" : "sound sndLock\n");
    // For a case of one tap this asks for zero more, and the wheel must stay where it is.
    game.run(taps(button, c.taps - 1));
    EXPECT_EQ(shows(game, c.wheel, 1), c.shows);
  }
}

TEST(SymbolLocks, ARefusalKeepsTheWheelsAndTheRightEntryStillOpens) {
  PuzzleGame game(wheelLock(
      Wheel::kDigit, {.room = "14", .scene = 261, .target = 257, .hide = "hint"}, 3,
      checkCode_fnc1{.scene = 257, .code = "425", .sound = "Opencloset", .hide = "hint"}));
  // Gives 4, 1 and an untouched 0, which is wrong for 425. The later taps add one step to wheel 2
  // and five to wheel 3, so they reach 425 only if the refusal left 410 in place.
  game.run(taps("s14_lock1", 4) + taps("s14_lock2", 1));
  game.expectRefuses();
  EXPECT_EQ(
      shows(game, Wheel::kDigit, 1) + shows(game, Wheel::kDigit, 2) + shows(game, Wheel::kDigit, 3),
      "410");
  game.run(taps("s14_lock2", 1) + taps("s14_lock3", 5));
  game.expectOpens("Opencloset", 257);
}

TEST(SymbolLocks, WheelsBeyondTheSolutionAreNeverLookedAt) {
  PuzzleGame game(wheelLock(Wheel::kLetter14, {.room = "05", .scene = 91, .target = 87}, 3,
                            checkChar_fnc1{.solution = "C", .sound = "Opendrwr", .scene = 87}));
  // One tap turns wheel 1 from A to C, the whole solution. Wheel 3 is turned as well and the lock
  // must still open, which shows that the length of the solution decides how many wheels are
  // compared.
  game.run(taps("s05_char1", 1) + taps("s05_char3", 4));
  game.expectOpens("Opendrwr", 87);
}

TEST(SymbolLocks, EveryShowingOfTheLockSceneStartsTheWheelsAfresh) {
  PuzzleGame game(wheelLock(Wheel::kSymbol, {.room = "09", .scene = 161, .target = 159}, 3,
                            checkSym_fnc1{.scene = 159, .solution = "125", .sound = "Opensafe"}));
  // Three steps are made, then the scene is left and entered again. Had they survived, the single
  // tap on wheel 1 further down would show 4 instead of 1 and the lock would stay shut.
  game.run(taps("s09_mov1", 3) + "tap s09_back2\ntap s09_1box");
  EXPECT_EQ(shows(game, Wheel::kSymbol, 1), "0 state 1");
  game.run(taps("s09_mov1", 1) + taps("s09_mov2", 2) + taps("s09_mov3", 5));
  game.expectOpens("Opensafe", 159);
}

// --- room 04's digit lock in the bag's close-up ---

// clang-format off
const Room& bagLockRoom() {
  // Built once and shared by reference, so the game and checkRoom see the same object. The
  // close-up numbers matter because steps between them are relative: 18 is the closed bag, 20 the
  // lock and 19 the open bag. Closing the open bag moves by -1 from 19 to 18, and the right code
  // goes from 20 to 19.
  static const Room room{
      .code = "04",
      .items = {{.name = "bag", .slot = 4, .closeUp = true}, {.name = "hint", .slot = 5, .closeUp = true}},
      .flags = {"icode_04"},
      .scenes = {{.number = 60, .label = "D",
                  .objects = {{.name = "s04_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
                  .entry = {RoomEntry{}}}},
      .closeUps = {{.number = 18, .label = "bag_04", .objects = {{.name = "s04_obag", .at = {300, 300, 300, 300}, .tap = f04_obag{.solved = "icode_04"}}}},
                   {.number = 19, .objects = {{.name = "s04_xbag", .at = {300, 300, 300, 300}, .tap = CloseUpStep{.fnc = "f03_xbag", .sound = "Closebox", .by = -1}}}},
                   {.number = 20,
                    .objects = {{.name = "locktxt1_04", .kind = ObjectKind::kText, .at = PuzzleRoom::place(1, 180), .text = "0"},
                                {.name = "locktxt2_04", .kind = ObjectKind::kText, .at = PuzzleRoom::place(2, 180), .text = "0"},
                                {.name = "locktxt3_04", .kind = ObjectKind::kText, .at = PuzzleRoom::place(3, 180), .text = "0"},
                                {.name = "locktxt4_04", .kind = ObjectKind::kText, .at = PuzzleRoom::place(4, 180), .text = "0"},
                                {.name = "s04_lock1", .at = PuzzleRoom::place(1, 300), .tap = LockBtn_fnc04{}},
                                {.name = "s04_lock2", .at = PuzzleRoom::place(2, 300), .tap = LockBtn_fnc04{}},
                                {.name = "s04_lock3", .at = PuzzleRoom::place(3, 300), .tap = LockBtn_fnc04{}},
                                {.name = "s04_lock4", .at = PuzzleRoom::place(4, 300), .tap = LockBtn_fnc04{}},
                                {.name = "s04_enter2", .at = {800, 500, 120, 80}, .tap = checkCode_fnc04{.code = "4753", .sound = "Openbox", .hide = "hint"}}}},
                   {.number = 21, .label = "hint_04"}},
  };
  return room;
}
// clang-format on

class BagLock : public ::testing::Test {
 protected:
  // Data problems are reported first, as non-fatal failures, so a broken room explains the test
  // failures that follow. The scene has nothing to pick up, so both items are made visible by
  // hand.
  BagLock() : game(contentWith({&bagLockRoom()})) {
    for (const std::string& problem : checkRoom(bagLockRoom()))
      ADD_FAILURE() << problem;
    game.run("goto 60");
    for (const char* item : {"s04_bag", "s04_hint"})
      game.stage().itemButton(item)->visible = true;
  }
  // Reads the four digits in order as one string. The result of findShown is dereferenced
  // unchecked, so call this only while the lock's close-up is showing.
  std::string wheels() {
    std::string text;
    for (const char* field : {"locktxt1_04", "locktxt2_04", "locktxt3_04", "locktxt4_04"})
      text += stage::findShown(game.stage().root(), field)->text;
    return text;
  }
  TestGame game;
};

TEST_F(BagLock, TheClosedBagLeadsSilentlyToTheLockUntilItIsOpened) {
  // Exact log comparison: two overlay lines and no sound line are what makes the passage silent.
  EXPECT_EQ(game.run("tap s04_bag\ntap s04_obag"), "overlay 18\noverlay 20\n");
  EXPECT_EQ(wheels(), "0000");
  EXPECT_EQ(game.run("tap s04_lock2"), "sound sndLock\n");
  EXPECT_EQ(game.run("tap s04_enter2"), "sound sndClosed\n");
  EXPECT_EQ(wheels(), "0100");
  // Closing the close-up loses the partial entry.
  game.run("tap close1_btn\ntap s04_bag\ntap s04_bag\ntap s04_obag");
  // The bag was tapped twice on the way back because closing a close-up leaves its item selected:
  // one tap clears the selection, the next opens the bag.
  EXPECT_EQ(wheels(), "0000");
}

TEST_F(BagLock, Code04OpensTheBagForGood) {
  // Thirteen taps on the last wheel go once round the ten digits and three further, so it shows 3
  // and the wrap is covered too.
  game.run("tap s04_bag\ntap s04_obag\n" + taps("s04_lock1", 4) + taps("s04_lock2", 7) +
           taps("s04_lock3", 5) + taps("s04_lock4", 13));
  EXPECT_EQ(wheels(), "4753");
  EXPECT_EQ(game.run("tap s04_enter2"), "sound sndOpenbox\noverlay 19\n");
  EXPECT_TRUE(game.stage().state().flag("icode_04"));
  // The right code takes the hint away, while the bag keeps slot 4 and nothing stays selected.
  EXPECT_EQ(game.ask("items"), "items s04_bag@4");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
  // With icode_04 set, the closed bag goes from 18 straight to 19 and plays the opening sound,
  // without passing the lock in 20.
  EXPECT_EQ(game.run("tap s04_xbag\ntap s04_obag"),
            "sound sndClosebox\noverlay 18\nsound sndOpenbox\noverlay 19\n");
}

}  // namespace
