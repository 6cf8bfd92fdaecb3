#include "game/ways.h"

#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

// The views one tap away from a few screens: the way back first, each scene once and never the
// one shown; a door locked to what the player holds is no way, and a close-up shown takes the
// taps of the view under it.
TEST(Ways, ScenesOneTapAwayAreWhereTheTapsWouldLead) {
  const struct {
    const char* play;
    std::vector<int> scenes;
  } kCases[] = {
      {"goto A", {25, 21, 23}},
      {"goto A\ntap s01_goright", {20}},
      {"goto A\ntap s01_godoor", {20}},
      {"goto A\ntap s01_goleft\ntap s01_getbox\ntap s01_back1\ntap s01_box", {}},
      {"goto mm", {9, 6}},
  };
  for (const auto& c : kCases) {
    TestGame game;
    game.run(c.play);
    EXPECT_EQ(scenesOneTapAway(game.stage()), c.scenes) << c.play;
  }
}

}  // namespace
