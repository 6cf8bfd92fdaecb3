/*
 * Tests locks whose answer lies in the geometry of their widgets: the y of a slider, the size of a
 * shape, the height of a bar, the opacity of a cell or the angle of a dial. Tables describe the
 * locks, builders turn a row into a PuzzleRoom with one widget for each part of the solution, and
 * PuzzleGame taps the buttons and checks whether the lock opens or refuses. Rounding is tested by
 * setting widgets directly to values that taps cannot reach. The last part covers pairs of clock
 * hands in close-ups, which run in small rooms under TestGame.
 */
#include "puzzles/geometry_locks.h"

#include <gtest/gtest.h>

#include "puzzles/puzzle_game.h"
#include "shell/stage_tree.h"

namespace {

// --- sliders, size shapes, level bars and brightness cells: a digit is a number of taps ---

enum class Kind { kSlider, kSize, kLevel, kBrightness };

// One lock. The digit d of the solution stands for d taps, which bring a widget to start + d *
// (end - start) / steps. For the slider of room 03 a step is (165 - 290) / 4 = -31.25, so the
// digit 2 means y = 227.5. Brightness cells take neither start, steps nor end: their handlers are
// not given them.
struct StepRow {
  Kind kind;
  std::string_view room;
  int scene;
  int start;
  unsigned steps;
  int end;
  std::string_view solution;
  std::string_view sound;
  std::string_view hide;
  int target;
};

// clang-format off
const std::vector<StepRow> kStepRows{
    {Kind::kSlider, "03", 56, 290, 4, 165, "231", "Opendoor", "ballon2", 58},
    {Kind::kSize, "06", 112, 30, 2, 150, "102", "Opencloset", "cigar3", 110},
    {Kind::kBrightness, "10", 174, 0, 3, 0, "312", "Opencloset", "towel2", 172},
    {Kind::kSlider, "12", 216, 295, 2, 150, "120", "Opencloset", "", 214},
    {Kind::kSize, "13", 229, 30, 2, 130, "210", "Opencloset", "bulb3", 227},
    {Kind::kSize, "14", 255, 30, 2, 130, "102", "Opendrwr", "", 253},
    {Kind::kSize, "17", 321, 60, 2, 100, "120", "Opendrwr", "cup2", 317},
    {Kind::kSlider, "19", 352, 300, 3, 110, "312", "Opendrwr", "", 350},
    // The table's "8974" asks for heights no tap reaches; its worked example, heights 137, 104,
    // 71 and 104, is "4323".
    {Kind::kLevel, "20", 371, 5, 4, 137, "4323", "Openbox", "", 369},
};
// clang-format on

// The button a player taps for widget k, and the kind's name for widget k.
std::string_view buttonKind(Kind kind) {
  // Size shapes are the only kind with a separate button: "sbt" is tapped and "siz" changes. In
  // the other kinds the widget is its own button.
  switch (kind) {
    case Kind::kSlider:
      return "ind";
    case Kind::kSize:
      return "sbt";
    case Kind::kLevel:
      return "lvl";
    // Leaves the switch for the return below it, so that the function returns a value on every
    // path.
    case Kind::kBrightness:
      break;
  }
  return "drk";
}

// Builds the room for one row: first a widget for each digit, then the check that fits the kind.
std::unique_ptr<PuzzleRoom> stepLock(const StepRow& row) {
  // Indexed by the value of Kind, so the order must follow the enum. The size kind is "siz" here,
  // the shape, and not its button.
  static constexpr std::string_view kKinds[] = {"ind", "siz", "lvl", "drk"};
  auto room =
      std::make_unique<PuzzleRoom>(PuzzleRoom::Lock{.room = row.room,
                                                    .scene = row.scene,
                                                    .target = row.target,
                                                    .kind = kKinds[static_cast<int>(row.kind)],
                                                    .hide = row.hide});
  const double start = row.start;
  // Widgets are numbered from 1, one to each digit of the solution.
  for (int k = 1; k <= static_cast<int>(row.solution.size()); ++k) {
    switch (row.kind) {
      case Kind::kSlider:
        // For a slider the start is the y coordinate; width and height stay fixed.
        room->add({.name = room->widget("ind", k),
                   .at = PuzzleRoom::place(k, start, 120, 40),
                   .tap = indBtn_fnc1{.start = row.start, .steps = row.steps, .end = row.end}});
        break;
      case Kind::kSize:
        // The shape is a picture without a tap of its own, with the start as both width and
        // height, so it begins as a square.
        room->add({.name = room->widget("siz", k),
                   .kind = ObjectKind::kPicture,
                   .at = PuzzleRoom::place(k, 120, start, start)});
        // The button has the same number as the shape it changes.
        room->add({.name = room->widget("sbt", k),
                   .at = PuzzleRoom::place(k, 560),
                   .tap = sizBtn_fnc{.start = row.start, .steps = row.steps, .end = row.end}});
        break;
      case Kind::kLevel:
        // Here the start is the height alone.
        room->add({.name = room->widget("lvl", k),
                   .at = PuzzleRoom::place(k, 300, 120, start),
                   .tap = lvlBtn_fnc{.start = row.start, .steps = row.steps, .end = row.end}});
        break;
      case Kind::kBrightness:
        // Begins at opacity 0, which stands for no taps.
        room->add({.name = room->widget("drk", k),
                   .at = PuzzleRoom::place(k, 300),
                   .opacity = 0,
                   .tap = drkBtn_fnc2{}});
        break;
    }
  }
  // Except for brightness, the check gets the same start, steps and end as the buttons. It has to
  // work out the same positions from them, so the two sets of numbers must agree.
  switch (row.kind) {
    case Kind::kSlider:
      room->check(checkInd_fnc1{row.solution, row.start, row.steps, row.end, row.sound, row.hide,
                                row.target});
      break;
    case Kind::kSize:
      room->check(checkSiz_fnc{row.solution, row.start, row.steps, row.end, row.sound, row.hide,
                               row.target});
      break;
    case Kind::kLevel:
      room->check(checkLvl_fnc{row.solution, row.start, row.steps, row.end, row.sound, row.hide,
                               row.target});
      break;
    case Kind::kBrightness:
      room->check(checkDrk_fnc2{
          .scene = row.target, .solution = row.solution, .sound = row.sound, .hide = row.hide});
      break;
  }
  return room;
}

std::string tapButton(PuzzleGame& game, Kind kind, int k, int times) {
  return game.run(taps(game.room().widget(buttonKind(kind), k), times));
}

TEST(StepLocks, EveryLockInUseOpensWhenEachWidgetHasItsDigitOfTaps) {
  for (const StepRow& row : kStepRows) {
    SCOPED_TRACE("room " + std::string(row.room) + " scene " + std::to_string(row.scene));
    PuzzleGame game(stepLock(row));
    // No solution in the table is all zeros, so an untouched lock has to refuse.
    game.expectRefuses();
    // Widgets count from 1 and digits from 0. For "231" this taps the first widget twice, the
    // second three times and the third once.
    for (int k = 1; k <= static_cast<int>(row.solution.size()); ++k)
      tapButton(game, row.kind, k, names::digitAt(row.solution, k - 1));
    game.expectOpens(row.sound, row.target);
  }
}

TEST(StepLocks, WidgetsTakeTheirStepsAndComeBackAfterTheLast) {
  // The solution "0" in these rows serves only to give the lock a single widget. The values run
  // through all steps and back to the start: from 300 to 110 in 3 steps is 63.3333 at a time, so
  // 236.6667, 173.3333, 110 and then 300 again.
  struct Case {
    StepRow row;
    std::string_view tapSound;
    std::vector<std::string> values;  // as the console prints them, from a fresh showing
  };
  // clang-format off
  const Case cases[] = {
      {{Kind::kSlider, "03", 56, 290, 4, 165, "0"}, "Tick", {"y=290", "y=258.75", "y=227.5", "y=196.25", "y=165", "y=290"}},
      {{Kind::kSlider, "12", 216, 295, 2, 150, "0"}, "Tick", {"y=295", "y=222.5", "y=150", "y=295"}},
      {{Kind::kSlider, "19", 352, 300, 3, 110, "0"}, "Tick", {"y=300", "y=236.6667", "y=173.3333", "y=110", "y=300"}},
      {{Kind::kSize, "06", 112, 30, 2, 150, "0"}, "Lock", {"height=30", "height=90", "height=150", "height=30"}},
      {{Kind::kSize, "13", 229, 30, 2, 130, "0"}, "Lock", {"height=30", "height=80", "height=130", "height=30"}},
      {{Kind::kSize, "17", 321, 60, 2, 100, "0"}, "Lock", {"height=60", "height=80", "height=100", "height=60"}},
      {{Kind::kLevel, "20", 371, 5, 4, 137, "0"}, "Tick", {"height=5", "height=38", "height=71", "height=104", "height=137", "height=5"}},
      {{Kind::kBrightness, "10", 174, 0, 3, 0, "0"}, "Beep", {"opacity=0", "opacity=0.33", "opacity=0.66", "opacity=0.99", "opacity=0"}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::string(c.row.room));
    // The rows leave out the sound and the target, so a copy is completed before the lock is built
    // from it.
    StepRow row = c.row;
    row.sound = "Openbox";
    row.target = row.scene - 2;
    PuzzleGame game(stepLock(row));
    // For size shapes the shape has to be looked at, not the button that is tapped.
    const std::string_view widget =
        game.room().widget(c.row.kind == Kind::kSize ? "siz" : buttonKind(c.row.kind), 1);
    // The value is read before the tap, so the first one belongs to the fresh lock and the last
    // one shows the return to the start.
    for (std::size_t tap = 0; tap < c.values.size(); ++tap) {
      const std::string line = game.ask("object " + std::string(widget));
      // The blanks on both sides make the match exact. Without them "height=5" would also be found
      // in "height=50".
      EXPECT_NE(line.find(" " + c.values[tap] + " "), std::string::npos) << tap << ": " << line;
      if (c.row.kind == Kind::kSize) {
        // The printed line is searched for the height alone, so the width is compared here: the
        // shape must stay square.
        const DisplayObject& shape = game.widget("siz", 1);
        EXPECT_EQ(shape.rect.w, shape.rect.h);
      }
      EXPECT_EQ(tapButton(game, c.row.kind, 1, 1), "sound snd" + std::string(c.tapSound) + "\n");
    }
  }
}

// Worked through: slider step 1 is 258.75, rounded 259, so 258.5 opens and 258.49, rounded 258,
// does not. In room 12 the target 222.5 becomes 223, and 223.5 becomes 224. A bar of 0 to 10 in 3
// steps has the target 3.3, which an unrounded 10 / 3 misses. For brightness 84 / 256 is about
// 0.328 and gives 3, as 0.33 does, while 0.29 gives 2.
TEST(StepLocks, ChecksRoundAsEachKindSays) {
  struct Case {
    StepRow row;  // one widget, one digit
    double value;
    bool opens;
  };
  // clang-format off
  const Case cases[] = {
      // sliders and shapes: both sides rounded to a whole number, halves upward
      {{Kind::kSlider, "03", 56, 290, 4, 165, "1"}, 258.5, true},
      {{Kind::kSlider, "03", 56, 290, 4, 165, "1"}, 258.49, false},
      {{Kind::kSlider, "03", 56, 290, 4, 165, "1"}, 259.49, true},
      {{Kind::kSlider, "12", 216, 295, 2, 150, "1"}, 222.5, true},
      {{Kind::kSlider, "12", 216, 295, 2, 150, "1"}, 223.5, false},
      {{Kind::kSize, "06", 112, 30, 2, 150, "1"}, 89.5, true},
      {{Kind::kSize, "06", 112, 30, 2, 150, "1"}, 89.4, false},
      // level bars: the target to one decimal, the height as it is
      {{Kind::kLevel, "20", 371, 5, 4, 137, "1"}, 38, true},
      {{Kind::kLevel, "20", 371, 5, 4, 137, "1"}, 38.01, false},
      {{Kind::kLevel, "20", 371, 0, 3, 10, "1"}, 3.3, true},
      {{Kind::kLevel, "20", 371, 0, 3, 10, "1"}, 10.0 / 3, false},
      // brightness: the whole part of ten times the opacity, also for opacities in 256ths
      {{Kind::kBrightness, "10", 174, 0, 3, 0, "1"}, 84 / 256.0, true},
      {{Kind::kBrightness, "10", 174, 0, 3, 0, "2"}, 168 / 256.0, true},
      {{Kind::kBrightness, "10", 174, 0, 3, 0, "3"}, 252 / 256.0, true},
      {{Kind::kBrightness, "10", 174, 0, 3, 0, "1"}, 0.29, false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE("room " + std::string(c.row.room) + " at " + std::to_string(c.value));
    StepRow row = c.row;
    row.sound = "Openbox";
    row.target = row.scene - 2;
    PuzzleGame game(stepLock(row));
    // Writes the value straight into the widget, since no number of taps would lead to one like
    // 258.49.
    DisplayObject& widget = game.widget(row.kind == Kind::kSize ? "siz" : buttonKind(row.kind), 1);
    if (row.kind == Kind::kSlider) widget.rect.y = c.value;
    if (row.kind == Kind::kSize || row.kind == Kind::kLevel) widget.rect.h = c.value;
    if (row.kind == Kind::kBrightness) widget.opacity = c.value;
    if (c.opens) {
      game.expectOpens("Openbox", row.target);
    } else {
      game.expectRefuses();
    }
  }
}

TEST(StepLocks, ARefusalLeavesTheWidgetsWhereTheyStand) {
  PuzzleGame game(stepLock(kStepRows[0]));
  // The solution is "231", so after two taps each the first slider is right, the second lacks one
  // step and the third has not moved.
  tapButton(game, Kind::kSlider, 1, 2);
  tapButton(game, Kind::kSlider, 2, 2);
  game.expectRefuses();
  EXPECT_EQ(game.widget("ind", 1).rect.y, 227.5);
  EXPECT_EQ(game.widget("ind", 2).rect.y, 227.5);
  // Only the missing taps are added. The lock can open now only if the refusal left the first two
  // sliders at 227.5.
  tapButton(game, Kind::kSlider, 2, 1);
  tapButton(game, Kind::kSlider, 3, 1);
  game.expectOpens("Opendoor", 58);
}

// --- rotation dials ---

struct DialRow {
  bool folded;  // checkAng_fnc2, else checkAng_fnc1
  std::string_view room;
  int scene;
  int step;
  FixedList<int, 16> solution;
  // In room 07 a tap turns by 45 degrees: 6 taps make 270, which is shown as -90, 1 tap makes 45,
  // and 5 taps make 225, shown as -135.
  std::vector<int> taps;
  std::string_view sound;
  std::string_view hide;
  int target;
};

// clang-format off
const std::vector<DialRow> kDialRows{
    {false, "07", 128, 45, {-90, 45, -135}, {6, 1, 5}, "Opencloset", "hint", 126},
    {false, "08", 148, 30, {-90, 120}, {9, 4}, "Opencloset", "tab", 146},
    {true, "18", 342, 45, {90, 0, 45, 135}, {2, 0, 1, 3}, "Opendrwr", "copter", 340},
};
// clang-format on

std::unique_ptr<PuzzleRoom> dialLock(const DialRow& row) {
  // The dials are counted by the solution and not by the taps, so a row without taps still gets
  // all its dials.
  auto room = std::make_unique<PuzzleRoom>(PuzzleRoom::Lock{
      .room = row.room, .scene = row.scene, .target = row.target, .kind = "ang", .hide = row.hide});
  for (int k = 1; k <= static_cast<int>(row.solution.size()); ++k) {
    room->add({.name = room->widget("ang", k),
               .at = PuzzleRoom::place(k, 300),
               .tap = angBtn_fnc2{.step = row.step}});
  }
  if (row.folded) {
    room->check(checkAng_fnc2{row.solution, row.sound, row.hide, row.target});
  } else {
    room->check(checkAng_fnc1{row.solution, row.sound, row.hide, row.target});
  }
  return room;
}

TEST(RotationDials, EveryDialLockInUseOpensWithItsSolution) {
  for (const DialRow& row : kDialRows) {
    SCOPED_TRACE("room " + std::string(row.room));
    PuzzleGame game(dialLock(row));
    // Room 18's folded solution holds a 0, which a fresh dial shows: it still needs the others.
    game.expectRefuses();
    // A count of 0, as for the second dial of room 18, leaves that dial at its starting angle.
    for (int k = 1; k <= static_cast<int>(row.taps.size()); ++k)
      game.run(taps(game.room().widget("ang", k), row.taps[k - 1]));
    game.expectOpens(row.sound, row.target);
  }
}

TEST(RotationDials, ADialTurnsIntoTheRangeAboveMinus180UpTo180) {
  // A full turn takes 8 taps of 45 degrees or 12 of 30. After 180 the next tap does not give 225
  // but 225 - 360 = -135.
  const std::vector<double> by45{0, 45, 90, 135, 180, -135, -90, -45, 0};
  const std::vector<double> by30{0, 30, 60, 90, 120, 150, 180, -150, -120, -90, -60, -30, 0};
  // The first two rows of the table are used because their dials turn by 45 and by 30 degrees.
  for (const auto& [row, turns] : {std::pair{kDialRows[0], by45}, std::pair{kDialRows[1], by30}}) {
    PuzzleGame game(dialLock(row));
    DisplayObject& dial = game.widget("ang", 1);
    for (double angle : turns) {
      EXPECT_EQ(dial.rotation, angle);
      EXPECT_EQ(game.run(taps(game.room().widget("ang", 1), 1)), "sound sndTick\n");
    }
  }
}

TEST(RotationDials, TheExactCheckTellsOppositesApartAndTheFoldedOneDoesNot) {
  // The exact check compares angles as they are, so -90 does not match 270 though both point the
  // same way. The folded one treats angles half a turn apart as equal: -135 counts as 45, and 180
  // as 0. It also drops the fraction, so 179.9 counts as 179.
  struct Case {
    bool folded;
    double rotation;
    int solution;
    bool opens;
  };
  const Case cases[] = {
      {false, 180, 180, true}, {false, 0, 180, false}, {false, -90, 270, false},
      {true, 180, 0, true},    {true, -135, 45, true}, {true, -90, 90, true},
      {true, 45, 45, true},    {true, 135, 45, false}, {true, 179.9, 179, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rotation) + " against " + std::to_string(c.solution));
    // The taps stay empty because the dial is set to its angle directly below.
    PuzzleGame game(dialLock({c.folded, "07", 128, 45, {c.solution}, {}, "Opencloset", "", 126}));
    game.widget("ang", 1).rotation = c.rotation;
    if (c.opens) {
      game.expectOpens("Opencloset", 126);
    } else {
      game.expectRefuses();
    }
  }
}

// --- the dial pairs of the close-up overlay, rooms 09 and 17 ---

// clang-format off
ObjectDef handDef(std::string_view name, int k, std::string_view fnc) {
  // The handler is told by name which function it plays, and both hands of a clock are given the
  // same one.
  return {.name = name, .at = PuzzleRoom::place(k, 300), .tap = DialPairTurn{.fnc = fnc}};
}

// The clock is close-up 57. Solving it moves on by 2 to close-up 59, past 58, which belongs to the
// opened clock.
const Room& clockRoom09() {
  static const Room room{
      .code = "09",
      .items = {{.name = "clock", .slot = 1, .closeUp = true}, {.name = "clock2", .slot = 1, .closeUp = true}},
      .scenes = {{.number = 153, .label = "I",
                  .objects = {{.name = "s09_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
                  .entry = {RoomEntry{}}}},
      .closeUps = {{.number = 57, .label = "clock_09",
                    .objects = {handDef("s09_ang1", 1, "angBtn_fnc09"), handDef("s09_ang2", 2, "angBtn_fnc09"),
                                {.name = "s09_enter3", .at = {800, 500, 120, 80}, .tap = DialPairCheck{.fnc = "checkAng_fnc09", .solution = {180, 180}, .hide = {"clock"}, .show = {"clock2"}, .by = 2}}}},
                   {.number = 58, .label = "clock2_09"},
                   {.number = 59}},
  };
  return room;
}

// Differs from room 09 in that the two hands have different angles, solving sets a flag, and the
// hint is hidden together with the clock. Without a step of its own the check moves on by one,
// from close-up 105 to 106.
const Room& clockRoom17() {
  static const Room room{
      .code = "17",
      .items = {{.name = "hint", .slot = 1, .closeUp = true}, {.name = "clock", .slot = 2, .closeUp = true},
                {.name = "clock2", .slot = 2, .closeUp = true}},
      .flags = {"iang_17"},
      .scenes = {{.number = 304, .label = "Q",
                  .objects = {{.name = "s17_endlevel", .at = {500, 300, 100, 100}, .tap = endLevel_fnc{}}},
                  .entry = {RoomEntry{}}}},
      .closeUps = {{.number = 102, .label = "hint_17"},
                   {.number = 105, .label = "clock_17",
                    .objects = {handDef("s17_ang1", 1, "angBtn_fnc17"), handDef("s17_ang2", 2, "angBtn_fnc17"),
                                {.name = "s17_enter3", .at = {800, 500, 120, 80}, .tap = DialPairCheck{.fnc = "checkAng_fnc17", .solution = {30, 90}, .solved = "iang_17", .hide = {"hint", "clock"}, .show = {"clock2"}}}}},
                   {.number = 106, .label = "clock2_17"}},
  };
  return room;
}
// clang-format on

class DialPair : public ::testing::TestWithParam<const Room*> {
 protected:
  // Sets up either room in the same way: checks its data, goes to its first scene and opens the
  // clock.
  DialPair() : game(contentWith({GetParam()})), room(GetParam()->code) {
    for (const std::string& problem : checkRoom(*GetParam()))
      ADD_FAILURE() << problem;
    game.run("goto " + std::to_string(roomRange(room)->firstScene));
    for (const ItemDef& item : GetParam()->items) {
      // The opened clock shares its slot with the closed one and is what solving brings out, so it
      // stays hidden at first.
      if (item.name != "clock2")
        game.stage().itemButton(names::itemButton(room, item.name))->visible = true;
    }
    game.run("tap s" + std::string(room) + "_clock");
  }
  std::string hand(int k) { return "s" + std::string(room) + "_ang" + std::to_string(k); }
  // Needs the clock's close-up to be open, since the hand found is used without a check.
  double rotation(int k) { return stage::findShown(game.stage().root(), hand(k))->rotation; }
  std::string enter() { return game.run("tap s" + std::string(room) + "_enter3"); }

  TestGame game;
  std::string_view room;
};

TEST_P(DialPair, AWrongSettingChangesNothingAndAShowingSetsBothHandsTo0) {
  EXPECT_EQ(game.run(taps(hand(1), 1)), "sound sndTick\n");
  // Seven taps of 30 degrees make 210, which is shown as -150.
  game.run(taps(hand(2), 7));
  EXPECT_EQ(rotation(1), 30);
  EXPECT_EQ(rotation(2), -150);
  // Remembered before the wrong attempt, so that the comparison holds for both rooms whatever
  // items they show.
  const std::string items = game.ask("items");
  EXPECT_EQ(enter(), "sound sndClosed\n");
  EXPECT_EQ(game.ask("items"), items);
  EXPECT_EQ(rotation(2), -150);
  game.run("tap close1_btn\ntap s" + std::string(room) + "_clock\ntap s" + std::string(room) +
           "_clock");
  // Both hands were turned before closing, so the zeros come from the new showing.
  EXPECT_EQ(rotation(1), 0);
  EXPECT_EQ(rotation(2), 0);
}

// Both rooms are function statics, so these addresses stay valid for the whole run.
INSTANTIATE_TEST_SUITE_P(Rooms09And17, DialPair, ::testing::Values(&clockRoom09(), &clockRoom17()));

TEST(DialPairs, Room09SetsBothHandsTo180AndShowsTheOpenedClock) {
  TestGame game(contentWith({&clockRoom09()}));
  game.run("goto 153");
  game.stage().itemButton("s09_clock")->visible = true;
  // Six taps make 180 degrees. Eighteen make 540, one full turn and another 180, so extra turns do
  // no harm.
  game.run("tap s09_clock\n" + taps("s09_ang1", 6) + taps("s09_ang2", 18));
  EXPECT_EQ(game.run("tap s09_enter3"), "sound sndBeepreset\noverlay 59\n");
  // The closed clock is gone and the opened one stands in the same slot.
  EXPECT_EQ(game.ask("items"), "items s09_clock2@1");
  EXPECT_EQ(game.ask("highlight"), "highlight -");
}

TEST(DialPairs, Room17TakesExactAnglesAndSetsItsFlag) {
  TestGame game(contentWith({&clockRoom17()}));
  game.run("goto 304");
  // The hint is made visible as well, so that the last check can show it being hidden along with
  // the clock.
  for (const char* item : {"s17_hint", "s17_clock"})
    game.stage().itemButton(item)->visible = true;
  // 13 taps are one turn and 30 degrees more; 3 taps are 90.
  game.run("tap s17_clock\n" + taps("s17_ang1", 13) + taps("s17_ang2", 3));
  EXPECT_EQ(game.run("tap s17_enter3"), "sound sndBeepreset\noverlay 106\n");
  EXPECT_TRUE(game.stage().state().flag("iang_17"));
  EXPECT_EQ(game.ask("items"), "items s17_clock2@2");
}

}  // namespace
