/*
 * Drives the game's menus through a TestGame, feeding it console lines such as goto and tap and
 * comparing what they print with exact text. The first tests follow the controls, the lock
 * overlays and the saved switches as a player would meet them. The last two read the scene data
 * itself, one descending through clips to nested objects, the other comparing back buttons across
 * scenes. Within a test the game keeps its state from one run to the next, so the order of the
 * lines matters.
 */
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
    // Every case starts from its own goto, whose output is dropped, so no case depends on where
    // the previous tap led.
    game.run(std::string("goto ") + c.screen);
    EXPECT_EQ(game.run(std::string("tap ") + c.control), c.printed) << c.screen << " " << c.control;
  }
}

TEST(MenuScreens, LockOverlaysCoverTheLevelsNotOpenOnBothLists) {
  TestGame game;
  for (const char* list : {"lvls", "wts"}) {
    game.run(std::string("goto ") + list);
    // The tap gives only the click; the scene line answers the query. For lvls that makes "sound
    // sndBtn" and then "scene 9 lvls", which shows the tap went nowhere.
    EXPECT_EQ(game.run("tap blevel_btn13\n? scene"),
              std::string("sound sndBtn\nscene ") + (list[0] == 'l' ? "9 lvls" : "10 wts") + "\n");
    // An empty result means the tap was accepted and did nothing, unlike the next line, where the
    // name itself is refused.
    EXPECT_EQ(game.run("tap xlevel_btn5"), "");
    EXPECT_EQ(game.run("tap blevel_btn12"), "error: blevel_btn12 is not shown\n");
  }
  EXPECT_EQ(game.run("goto lvls\ntap selectlvl_btn13"),
            "scene 9\nerror: selectlvl_btn13 is covered by blevel_btn13\n");
}

TEST(MenuScreens, EveryTapActsOnceHoweverOftenTheScreenWasShown) {
  TestGame game;
  // Two round trips show the main menu three times in all. Were a handler added at each showing,
  // the tap below would print its lines repeatedly.
  game.run("tap options_btn\ntap backmm_btn\ntap options_btn\ntap backmm_btn");
  EXPECT_EQ(game.run("tap play_btn"), "sound sndBtn\nscene 9\n");
}

TEST(MenuScreens, SwitchesSaveAtOnceAndTheSoundSwitchGovernsTheMusic) {
  TestGame game;
  game.run("tap options_btn");
  // The saved flags are inverted: isnd true means the sound is off, as the volume of 0 shows.
  EXPECT_EQ(game.run("tap soundfxoff_btn"), "save isnd true\nflush\nvolume 0\n");
  EXPECT_EQ(game.run("tap musicfxoff_btn"), "save imsc true\nflush\nstop sndMusic\n");
  // Played anew from its start, and silent while the sound is off.
  EXPECT_EQ(game.run("tap musicfxon_btn\n? volume"),
            "save imsc false\nflush\nsound sndMusic\nvolume 0\n");
  // No sndMusic line here: the music started above is already playing and becomes audible through
  // the volume alone.
  EXPECT_EQ(game.run("tap soundfxon_btn"), "sound sndBeep\nsave isnd false\nflush\nvolume 0.6\n");
  EXPECT_EQ(game.ask("store"), "store imsc=false isnd=false");
  // Shown again, each switch shows its state.
  game.run("tap soundfxoff_btn\ntap backmm_btn\ntap options_btn");
  // The sound was switched off again and the music left on, so the two clips must differ; equal
  // states would mean one ignores its own flag.
  EXPECT_EQ(game.stage().object("soundfx_mc")->state, 2);
  EXPECT_EQ(game.stage().object("musicfx_mc")->state, 1);
}

// Every word a player reads is in the data, and every control can be reached: on the stage,
// and, where the screen shows the inventory bar, clear of it unless it points at a slot.
TEST(MenuScreens, EveryControlHasItsWordsAndAPlaceOnTheStage) {
  // Holds pointers, not copies, so the definitions must outlive the collecting.
  std::vector<std::pair<const ObjectDef*, bool>> all;  // with the bar beside it
  // A lambda cannot name itself, so it is passed along as self to recurse; nested objects inherit
  // withBar from the outermost one.
  auto collect = [&](const std::vector<ObjectDef>& objects, bool withBar, auto& self) -> void {
    for (const ObjectDef& object : objects) {
      all.emplace_back(&object, withBar);
      if (!object.clip) continue;
      for (const StateDef* state : object.clip->states)
        self(state->objects, withBar, self);
      self(object.clip->fixed, withBar, self);
    }
  };
  for (const StateDef& scene : menuScenes())
    collect(scene.objects, scene.label == "tut", collect);
  collect(roomHud(), true, collect);
  collect(walkthroughDialog(), true, collect);
  for (const auto& [object, withBar] : all) {
    const Rect& at = object->at;
    // An object may end exactly on the stage's edge, hence <= and not <.
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + at.w <= kStageWidth && at.y + at.h <= kStageHeight)
        << object->name;
    if (object->kind != ObjectKind::kButton) continue;
    // A padlock and a promoted game's picture are tapped for what they show.
    if (object->look != look::kLock && object->look != look::kPromo) {
      EXPECT_FALSE(object->text.empty()) << object->name;
    }
    if (withBar && object->look != look::kPointer) {
      EXPECT_FALSE(at.overlaps(layout::kBar)) << object->name;
    }
  }
}

// A way back looks and sits the same on every screen, menus and rooms alike.
TEST(MenuScreens, EveryBackButtonIsOneLookInOnePlace) {
  TestGame game;
  const Content& content = game.stage().content();
  int backs = 0;
  for (const StateDef* scene : content.scenes) {
    if (!scene) continue;
    for (const ObjectDef& object : scene->objects) {
      const bool menuBack = object.name.starts_with("back") && object.name.ends_with("_btn");
      // Either sign is enough to be checked, so a back button with the right name but another look
      // fails instead of being passed over.
      if (!menuBack && object.look != look::kBack) continue;
      ++backs;
      EXPECT_EQ(object.look, look::kBack) << object.name << " on scene " << scene->number;
      EXPECT_EQ(object.at, layout::kBack) << object.name << " on scene " << scene->number;
    }
  }
  // Keeps the test from passing on nothing, should the names and looks stop matching.
  EXPECT_GT(backs, 20);
}

}  // namespace
