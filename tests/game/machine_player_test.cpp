// The machine player: every built room played from its entry by following `? hint` alone, as a
// stuck player would (select the item named, if it is not selected, then tap the target), and
// again after runs of random taps. A room whose hints lead nowhere, or point at what cannot be
// tapped, fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <regex>
#include <string>

#include "rooms/rooms.h"
#include "shell/names.h"
#include "shell/stage_tree.h"
#include "support/every_room.h"
#include "support/test_game.h"

namespace {

// The taps of the room's walkthrough script: the measure of a room's length.
int walkthroughTaps(std::string_view code) {
  std::ifstream script(std::string(ROOMLOCK_WALKTHROUGHS) + "/room" + std::string(code) + ".txt");
  int taps = 0;
  for (std::string line; std::getline(script, line);)
    if (line.rfind("tap ", 0) == 0 || line.rfind("tapat ", 0) == 0) ++taps;
  return taps;
}

struct Play {
  int taps = 0;         // taps made on the hints' word
  bool left = false;    // the room's exit was reached
  std::string failure;  // why the player stopped short, if it did
};

class HintPlayer {
 public:
  HintPlayer(TestGame& game, const Room& room)
      : game_(game), room_(room), label_(room.scenes.front().label) {}

  bool inRoom() { return game_.ask("scene").ends_with(" " + std::string(label_)); }

  // Follows the hints until the room is left or `budget` taps are spent. With `detours`, each
  // time `every` steps of the route are done, first makes `detour` random taps.
  Play follow(int budget, std::mt19937* detours = nullptr, int every = 0, int detour = 0) {
    static const std::regex kHint(R"re(hint (\S+) (\S+) "(.*)")re");
    Play play;
    std::string nudge;
    int stepsDone = 0;
    while (play.failure.empty()) {
      if (!inRoom()) {
        play.left = true;
        break;
      }
      if (play.taps >= budget) {
        play.failure = "still in the room after " + std::to_string(play.taps) + " taps";
        break;
      }
      std::string answer = game_.ask("hint");
      std::smatch hint;
      if (!std::regex_match(answer, hint, kHint) || hint[1] == "-") {
        play.failure = "no hint: " + answer;
        break;
      }
      if (hint[3] != nudge) {
        const bool started = !nudge.empty();
        nudge = hint[3];
        if (started && detours && ++stepsDone % every == 0) {
          wander(*detours, detour);
          continue;  // the detour may have moved anything: ask again
        }
      }
      const std::string target = hint[1], item = hint[2];
      if (item != "-" && !selected(item)) tap(play, item);
      if (play.failure.empty()) tap(play, target);
    }
    return play;
  }

  // Taps on whatever of the room the stage shows: its views, its close-ups and its items.
  void wander(std::mt19937& random, int taps) {
    const std::string prefix = "s" + std::string(room_.code) + "_";
    for (int i = 0; i < taps && inRoom(); ++i) {
      std::vector<const DisplayObject*> targets;
      stage::forEachShown(game_.stage().root(), [&](const DisplayObject& object) {
        if (object.takesTaps() && (object.name.starts_with(prefix) || object.name == "close1_btn"))
          targets.push_back(&object);
      });
      if (targets.empty()) return;
      // Copied: the tap rebuilds the tree the pointers point into.
      const Rect r = targets[random() % targets.size()]->rect;
      game_.run(tapAt(r));
    }
  }

 private:
  bool selected(const std::string& button) {
    return game_.stage().state().flag(
        names::selected(names::buttonItem(button), names::roomCode(button)));
  }
  void tap(Play& play, const std::string& name) {
    const std::string printed = game_.run("tap " + name);
    ++play.taps;
    if (printed.find("error:") != std::string::npos)
      play.failure = "the hint taps " + name + ": " + printed;
  }

  TestGame& game_;
  const Room& room_;
  std::string_view label_;
};

Play playByHints(const Room& room, int budget) {
  TestGame game({&room});
  game.run("goto " + std::string(room.scenes.front().label));
  return HintPlayer(game, room).follow(budget);
}

class MachinePlayer : public EveryRoom {};

TEST_P(MachinePlayer, FollowingTheHintsLeavesTheRoomWithinThreeTimesItsWalkthrough) {
  const Room& room = *GetParam();
  const int walkthrough = walkthroughTaps(room.code);
  ASSERT_GT(walkthrough, 0) << "no walkthrough";
  const Play play = playByHints(room, 3 * walkthrough);
  EXPECT_TRUE(play.left) << play.failure;
  std::cout << "room " << room.code << ": " << play.taps << " taps by the hints, " << walkthrough
            << " in the walkthrough\n";
}

TEST_P(MachinePlayer, TheHintsFindTheWayBackAfterRandomDetours) {
  constexpr int kStepsBetween = 2, kDetourTaps = 8;
  const Room& room = *GetParam();
  const int budget = 3 * walkthroughTaps(room.code);
  for (unsigned seed : {1u, 2u, 3u}) {
    TestGame game({&room}, seed);
    game.run("goto " + std::string(room.scenes.front().label));
    std::mt19937 random(seed);
    const Play play = HintPlayer(game, room).follow(budget, &random, kStepsBetween, kDetourTaps);
    EXPECT_TRUE(play.left) << "seed " << seed << ": " << play.failure;
    std::cout << "room " << room.code << ", seed " << seed << ": " << play.taps
              << " taps by the hints after detours\n";
  }
}

ROOMLOCK_FOR_EVERY_ROOM(MachinePlayer);

// clang-format off
// A room whose route points at the key before anything shows it.
const RoomTable kHiddenTarget{
    .code = "01",
    .items = {{.name = "key2", .slot = 3}},
    .scenes = {{.number = 20, .label = "A",
                .objects = {{.name = "s01_getkey2", .at = {500, 300, 100, 100}, .hidden = true, .tap = getItem_fnc4{}},
                            {.name = "s01_endlevel", .at = {800, 300, 100, 100}, .tap = endLevel_fnc{}}},
                .entry = {RoomEntry{}}}},
    .route = {{.held = {"key2"}, .nudge = "Take the key.", .tap = "s01_getkey2"},
              {.nudge = "Out you go!", .tap = "s01_endlevel"}},
};
// clang-format on

TEST(HintPlayer, FailsOnAHintAtAnObjectNotShown) {
  static const Room room = buildRoom(kHiddenTarget);
  const Play play = playByHints(room, 10);
  EXPECT_FALSE(play.left);
  EXPECT_NE(play.failure.find("the hint taps s01_getkey2: error: s01_getkey2 is not shown"),
            std::string::npos)
      << play.failure;
}

}  // namespace
