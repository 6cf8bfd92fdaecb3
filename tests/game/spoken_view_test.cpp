/*
 * Checks the words a player hears in place of the picture. spokenView() turns the stage into a
 * description plus named objects with positions, checkWords() compares a room's words with its
 * tables, and Narrator tells what changed since its last call. Hand-picked views of room 01 and
 * the level screen pin exact wording, while the Told tests run over every room, one on the tables
 * and one by playing to the exit on hints and names.
 */
#include "game/spoken_view.h"

#include <gtest/gtest.h>

#include "game/hints.h"
#include "game/narrator.h"
#include "game/words_check.h"
#include "shell/names.h"
#include "support/every_room.h"
#include "support/test_game.h"

namespace {

TEST(SpokenView, TellsTheViewAndNamesEveryTapInReadingOrder) {
  TestGame game;
  game.run("goto A");
  // The four numbers after a name are the object's rect: s01_goleft's 10 140 270 560 is the same
  // Rect that the keyboard focus gives as its ring. The room's own objects come first, the shell's
  // buttons after them.
  EXPECT_EQ(
      game.ask("describe"),
      "describe \"A cosy study with striped wallpaper. Ahead, a wooden door with a brass "
      "keyhole under a red lamp; on the left, a tall bookcase; on the right, a shelf of books "
      "and a window. A small wooden box stands on the floor on the left.\"\n"
      " s01_goleft \"Go to the left-hand wall\" 10 140 270 560\n"
      " s01_godoor \"Go to the door\" 450 150 260 440\n"
      " s01_goright \"Go to the right-hand wall\" 880 140 270 560\n"
      " menu_btn \"Menu\" 12 0 150 80\n"
      " showwt_btn \"Walkthrough\" 980 0 170 80\n"
      " hint_btn \"Hint\" 1160 0 110 80");
  // The hint's panel is read out, and its hand names what it points at.
  game.run("tap hint_btn\ntap hint_btn");
  const std::string hinted = game.ask("describe");
  EXPECT_NE(hinted.find("Have a look around the right-hand side of the room. The hint points at: "
                        "Go to the right-hand wall.\""),
            std::string::npos)
      << hinted;
  game.run("tap hint_btn");
  // Taken, the box is told no more on the floor, and the bar names it, selected once tapped.
  game.run("tap s01_goleft\ntap s01_getbox\ntap s01_box");
  const std::string closeUp = game.ask("describe");
  // The view under the close-up is not told.
  EXPECT_EQ(closeUp.substr(0, closeUp.find('\n')),
            "describe \"The small box, close. Shut tight all round, with no lid and no keyhole.\"");
  // Each search begins with a space and runs to the closing quote, so it matches a whole name:
  // "Small wooden box" without ", selected" would fail.
  EXPECT_NE(closeUp.find(" s01_usehammer \"Hit the box\""), std::string::npos) << closeUp;
  EXPECT_NE(closeUp.find(" close1_btn \"Close the close-up\""), std::string::npos) << closeUp;
  EXPECT_NE(closeUp.find(" s01_box \"Small wooden box, selected\""), std::string::npos) << closeUp;
  EXPECT_EQ(closeUp.find("examine_mc"), std::string::npos) << "a tap there does nothing";
}

TEST(SpokenView, NamesLocksWheelsAndLevelsByWhatTheyShow) {
  TestGame game;
  game.run("goto lvls");
  const std::string levels = game.ask("describe");
  // In a new game an open level and a locked one are offered through different objects,
  // selectlvl_btn1 and xlevel_btn5, and the lock is part of the spoken name.
  EXPECT_NE(levels.find(" selectlvl_btn1 \"Level 1\""), std::string::npos) << levels;
  EXPECT_NE(levels.find(" xlevel_btn5 \"Level 5, locked\""), std::string::npos) << levels;
}

// Room 01's door: before its key it is a lock to try; once the key has turned, a tap goes on
// to the open door, and its name must say so in every view of it.
TEST(SpokenView, ANameFollowsTheFlagThatChangesItsTap) {
  TestGame game;
  // Goes to the view anew on each call, so the name is read after the flag has changed. The
  // fallback text tells a door that is missing from one whose name is empty.
  auto door = [&] {
    game.run("goto 25");
    for (const SpokenObject& object : spokenView(game.stage(), allRooms()).objects) {
      if (object.name == "s01_opendoor") return object.says;
    }
    return std::string("not offered");
  };
  EXPECT_EQ(door(), "Unlock the door");
  game.stage().state().setFlag("key2_test_01", true);
  EXPECT_EQ(door(), "Go to the open door");
}

TEST(WordsCheck, FindsWhatIsNotTold) {
  // A room built to disagree with its words. The words for scene 21 do not stand in for scene
  // 20's, and they add no line of their own to the result.
  static const Room room{
      .code = "01",
      .items = {{.name = "hammer", .slot = 1}},
      .flags = {"key2_test_01"},
      .scenes = {{.number = 20,
                  .objects = {{.name = "s01_opendoor", .tap = openDoor_fnc1{}},
                              {.name = "s01_godoor", .tap = GoToNo_fnc{.scene = 25}}}}},
      .words = {.views = {{.scene = 21, .says = "Elsewhere."}},
                .objects = {{.object = "s01_gone", .says = "Nothing"},
                            // Words for a flag are no name before it is set.
                            {.object = "s01_opendoor", .says = "Go on", .flag = "key2_test_01"},
                            {.object = "s01_godoor", .says = "Go in", .flag = "key9_test_01"}},
                .items = {{.item = "box", .says = "box"}}}};
  // The list is compared whole and in order: first what the room has without words (view, tap,
  // item), then the words that match nothing in the room (object, flag, item).
  EXPECT_EQ(checkWords(room),
            (std::vector<std::string>{
                "room 01: scene 20 has no words", "room 01: s01_opendoor on scene 20 has no name",
                "room 01: item hammer has no name",
                "room 01: words for s01_gone, which no view of the room holds",
                "room 01: words for s01_godoor under flag key9_test_01, which the room does not "
                "hold",
                "room 01: a name for item box, which the room does not hold"}));
}

class Told : public EveryRoom {};

TEST_P(Told, EveryViewEveryItemAndEveryTapIsToldInWords) {
  const Room& room = *GetParam();
  // ADD_FAILURE does not stop the test, so one run lists all the problems of a room.
  for (const std::string& problem : checkWords(room))
    ADD_FAILURE() << problem;
}

// A player who cannot see, led by the hints: each view must have words, and what the hint
// points at must be offered by name among the objects a tap reaches, and be tapped there.
TEST_P(Told, AHintedPlayerLeavesTheRoomByNamesAlone) {
  const Room& room = *GetParam();
  TestGame game({&room});
  const std::vector<const Room*> rooms{&room};
  const std::string label(room.scenes.front().label);
  game.run("goto " + label);
  // Finds the name in a view read afresh, since the press before may have changed it, and taps by
  // the told position instead of by name. As the lambda returns bool it cannot use ASSERT_ macros,
  // which need a void function; it records the failure and returns false so that the caller stops.
  auto press = [&](const std::string& name) {
    const SpokenView view = spokenView(game.stage(), rooms);
    EXPECT_FALSE(view.says.empty())
        << "no words for " << game.ask("scene") << " " << game.ask("overlay");
    for (const SpokenObject& object : view.objects) {
      if (object.name != name) continue;
      EXPECT_FALSE(object.says.empty()) << name << " has no name";
      game.run("tapat " + std::to_string(object.x) + " " + std::to_string(object.y));
      return true;
    }
    ADD_FAILURE() << name << " is not offered in " << game.ask("scene") << " "
                  << game.ask("overlay");
    return false;
  };
  // The limit ends a play whose hints go round in circles. It counts hints followed, not taps: a
  // hint with an unselected item takes two, so 400 rounds can make up to 800 taps.
  for (int taps = 0; taps < 400 && game.ask("scene").ends_with(" " + label); ++taps) {
    const std::optional<Hint> hint = currentHint(game.stage(), rooms);
    ASSERT_TRUE(hint) << "no hint";
    // An item already selected must not be pressed again, because a second tap on it in the bar
    // deselects it.
    const bool selected = hint->item.empty() || game.stage().state().flag(names::selected(
                                                    names::buttonItem(hint->item), room.code));
    if (!selected && !press(hint->item)) return;
    if (!press(hint->tap)) return;
  }
  // The loop also ends when its limit is spent, so leaving the room has to be checked here.
  EXPECT_FALSE(game.ask("scene").ends_with(" " + label)) << "still in the room";
}

ROOMLOCK_FOR_EVERY_ROOM(Told);

}  // namespace

namespace {

TEST(Narrator, TellsANewViewWhatComesIntoTheBarAndWhatIsHeard) {
  TestGame game;
  // One narrator serves the whole test, because its news depends on what it told in earlier calls.
  Narrator narrator;
  auto news = [&] {
    return narrator.news(game.stage(), allRooms(), spokenView(game.stage(), allRooms()));
  };
  game.run("goto A");
  EXPECT_TRUE(news().starts_with("A cosy study")) << "a new view is told whole";
  EXPECT_EQ(news(), "") << "nothing new";
  game.run("tap s01_goright\ntap s01_gethammer");
  // Both taps fall between two calls, so their news comes as one text: the item gained first, then
  // the view.
  EXPECT_EQ(news(),
            "In the bar: Hammer. The right-hand wall. A window with red curtains, a sea picture, "
            "a bookshelf and an empty low table.");
  game.run("tap s01_back1\ntap s01_godoor\ntap s01_opendoor");
  // The way back passes through the middle of the room, but only the view shown at the time of the
  // call is told, after the sound of the locked door.
  EXPECT_EQ(news(), "It does not open. The door. A wooden door with a brass keyhole.");
}

}  // namespace
