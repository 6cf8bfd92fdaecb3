#include "progress/menu_screens.h"

#include <gtest/gtest.h>

#include "progress/menu_looks.h"
#include "progress/walkthrough_dialog.h"
#include "support/test_game.h"

namespace {

TEST(MenuScreens, ControlsLeadWhereTheySay) {
  struct Case {
    const char* screen;
    const char* control;
    const char* printed;
  };
  const Case cases[] = {
      {"mm", "play_btn", "sound sndBtn\nscene 9\n"},
      {"mm", "options_btn", "sound sndBtn\nscene 6\n"},
      {"options", "backmm_btn", "sound sndBtn\nscene 5\n"},
      {"options", "howtoplay_btn", "sound sndBtn\nscene 7\n"},
      {"options", "walkthroughs_btn", "sound sndBtn\nscene 10\n"},
      {"options", "moregames_btn", "sound sndBtn\nscene 8\n"},
      {"htp", "backmm2_btn", "sound sndBtn\nscene 6\n"},
      {"more", "backmm2_btn", "sound sndBtn\nscene 6\n"},
      {"wts", "backmm2_btn", "sound sndBtn\nscene 6\n"},
      {"lvls", "backmm_btn", "sound sndBtn\nscene 5\n"},
      {"end", "menu_btn", "sound sndBtn\nscene 5\n"},
      {"end", "moregames_btn", "sound sndBtn\nscene 8\n"},
      {"rate", "skip_btn", "sound sndBtn\nscene 102\n"},
      {"rate", "menu_btn", "sound sndBtn\nscene 5\n"},
      {"tut", "menu_btn", "sound sndBtn\nscene 5\n"},
  };
  TestGame game;
  for (const Case& c : cases) {
    game.run(std::string("goto ") + c.screen);
    EXPECT_EQ(game.run(std::string("tap ") + c.control), c.printed) << c.screen << " " << c.control;
  }
}

TEST(MenuScreens, LockOverlaysCoverTheLevelsNotOpenOnBothLists) {
  TestGame game;
  for (const char* list : {"lvls", "wts"}) {
    game.run(std::string("goto ") + list);
    EXPECT_EQ(game.run("tap blevel_btn13\n? scene"),
              std::string("sound sndBtn\nscene ") + (list[0] == 'l' ? "9 lvls" : "10 wts") + "\n");
    EXPECT_EQ(game.run("tap xlevel_btn5"), "");
    EXPECT_EQ(game.run("tap blevel_btn12"), "error: blevel_btn12 is not shown\n");
  }
  EXPECT_EQ(game.run("goto lvls\ntap selectlvl_btn13"),
            "scene 9\nerror: selectlvl_btn13 is covered by blevel_btn13\n");
}

TEST(MenuScreens, EveryTapActsOnceHoweverOftenTheScreenWasShown) {
  TestGame game;
  game.run("tap options_btn\ntap backmm_btn\ntap options_btn\ntap backmm_btn");
  EXPECT_EQ(game.run("tap play_btn"), "sound sndBtn\nscene 9\n");
}

TEST(MenuScreens, SwitchesSaveAtOnceAndTheSoundSwitchGovernsTheMusic) {
  TestGame game;
  game.run("tap options_btn");
  EXPECT_EQ(game.run("tap soundfxoff_btn"), "save isnd true\nflush\nvolume 0\n");
  EXPECT_EQ(game.run("tap musicfxoff_btn"), "save imsc true\nflush\nstop sndMusic\n");
  // Played anew from its start, and silent while the sound is off.
  EXPECT_EQ(game.run("tap musicfxon_btn\n? volume"),
            "save imsc false\nflush\nsound sndMusic\nvolume 0\n");
  EXPECT_EQ(game.run("tap soundfxon_btn"), "sound sndBeep\nsave isnd false\nflush\nvolume 0.6\n");
  EXPECT_EQ(game.ask("store"), "store imsc=false isnd=false");
  // Shown again, each switch shows its state.
  game.run("tap soundfxoff_btn\ntap backmm_btn\ntap options_btn");
  EXPECT_EQ(game.stage().object("soundfx_mc")->state, 2);
  EXPECT_EQ(game.stage().object("musicfx_mc")->state, 1);
}

// Every word a player reads is in the data, and every control can be reached: on the stage, and
// clear of the inventory bar unless it points at a slot.
TEST(MenuScreens, EveryControlHasItsWordsAndAPlaceOnTheStage) {
  std::vector<const ObjectDef*> all;
  auto collect = [&](const std::vector<ObjectDef>& objects, auto& self) -> void {
    for (const ObjectDef& object : objects) {
      all.push_back(&object);
      if (!object.clip) continue;
      for (const StateDef* state : object.clip->states)
        self(state->objects, self);
      self(object.clip->fixed, self);
    }
  };
  for (const StateDef& scene : menuScenes())
    collect(scene.objects, collect);
  collect(roomHud(), collect);
  collect(walkthroughDialog(), collect);
  for (const ObjectDef* object : all) {
    const Rect& at = object->at;
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + at.w <= kStageWidth && at.y + at.h <= kStageHeight)
        << object->name;
    if (object->kind != ObjectKind::kButton) continue;
    // A padlock and a promoted game's picture are tapped for what they show.
    if (object->look != look::kLock && object->look != look::kPromo) {
      EXPECT_FALSE(object->text.empty()) << object->name;
    }
    if (object->look != look::kPointer) {
      EXPECT_LE(at.x + at.w, 1160) << object->name;
    }
  }
}

}  // namespace
