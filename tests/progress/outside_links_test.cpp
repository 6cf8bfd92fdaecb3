/*
 * Checks which address the game opens when the player asks for a walkthrough video or the store
 * page. An opened address shows up as an "open" line in the output, so the tests compare text.
 * Videos are reached from the list in the menus or from a dialog over the room, and the last test
 * builds games with its own addresses to see which are let through.
 */
#include "progress/outside_links.h"

#include <gtest/gtest.h>

#include "progress/level_flow.h"
#include "progress/settings.h"
#include "support/test_game.h"

namespace {

// The button's full answer once the dialog is closed, whichever of its two buttons closed it.
constexpr const char* kDialogClosed =
    "object watchnow_btn shown=false tappable=false opacity=1 rotation=0 y=410 height=80 tint=- "
    "text=\"Watch now\" state=1";

TEST(WalkthroughDialog, WatchNowOpensTheVideoOfTheLevelBeingPlayed) {
  TestGame game;
  openAllLevels(game.stage());
  game.run("tap play_btn\ntap selectlvl_btn7\ntap menu_btn\ntap options_btn\ntap walkthroughs_btn");
  EXPECT_EQ(game.run("down selectwth_btn03\n? scene"),
            "open https://roomlock.example/walkthrough/level03\nscene 10 wts\n");
  // Back in level 7, the dialog must offer that level's video and not the one for level 3 just
  // opened from the list.
  game.run("tap backmm2_btn\ntap backmm_btn\ntap resume_btn");
  EXPECT_EQ(game.run("tap showwt_btn"), "sound sndBtn\n");
  // While the dialog is up it covers the room's controls, so the tap is refused and the scene
  // stays.
  EXPECT_EQ(game.run("tap menu_btn"), "error: menu_btn is covered by wachstage_mc\n");
  // The finger lifting over the room after the dialog has gone is no tap on the room.
  EXPECT_EQ(game.run("tap watchnow_btn\n? scene"),
            "open https://roomlock.example/walkthrough/level07\nscene 185 K\n");
  EXPECT_EQ(game.ask("object watchnow_btn"), kDialogClosed);
}

TEST(WalkthroughDialog, WatchLaterClosesItSilently) {
  TestGame game;
  game.run("goto A\ntap s01_goright\ntap showwt_btn");
  EXPECT_EQ(game.run("tap watchlater_btn\n? scene"), "scene 21 A\n");
  EXPECT_EQ(game.ask("object watchnow_btn"), kDialogClosed);
  // The first 32 characters run through "shown=false " and leave out the position and size that
  // follow.
  EXPECT_EQ(game.ask("object wachstage_mc").substr(0, 32), "object wachstage_mc shown=false ");
}

TEST(WalkthroughList, OnlyOpenLevelsCanBeWatched) {
  TestGame game;
  game.run("goto wts");
  EXPECT_EQ(game.run("down selectwth_btn05"), "error: selectwth_btn05 is covered by xlevel_btn5\n");
  EXPECT_EQ(game.run("down selectwth_btn01\ndown selectwth_btn15"),
            "open https://roomlock.example/walkthrough/level01\n"
            "open https://roomlock.example/walkthrough/level15\n");
}

TEST(StorePage, RateNowStaysAndRateGoesOnToLevel4) {
  TestGame game;
  const std::string opened = "sound sndBtn\nopen https://roomlock.example/store\n";
  EXPECT_EQ(game.run("goto options\ntap ratenow_btn\n? scene"),
            "scene 6\n" + opened + "scene 6 options\n");
  EXPECT_EQ(game.run("goto end\ntap ratenow_btn\n? scene"),
            "scene 12\n" + opened + "scene 12 end\n");
  // Here the store page opens before the scene changes to 102, the entry of level 4's room. The
  // ratenow buttons above stay on their screen.
  EXPECT_EQ(game.run("goto rate\ntap rate_btn"), "scene 16\n" + opened + "scene 102\n");
}

TEST(OutsideLinks, OnlyWebAddressesReachTheBrowser) {
  struct Case {
    const char* storePage;
    const char* watchPrefix;
    const char* opened;
  };
  // The first row shows that both http and https pass and that the level's name is appended to the
  // prefix. The others expect no "open" line for other schemes or for an address with a space in
  // it.
  const Case cases[] = {
      {"https://shop.test/game", "http://videos.test/v?id=",
       "open https://shop.test/game\nopen http://videos.test/v?id=level01\n"},
      {"file:///etc/passwd", "javascript:alert(", ""},
      {"https:// spaced.test", "ftp://videos.test/", ""},
  };
  for (const Case& c : cases) {
    Content content = gameContent();
    Settings settings;
    settings.storePage = c.storePage;
    settings.watchPrefix = c.watchPrefix;
    // The settings have to be replaced before the content is moved into the game.
    content.settings = std::make_shared<const Settings>(std::move(settings));
    TestGame game(std::move(content));
    game.run("goto options");
    std::string opened = game.run("tap ratenow_btn");
    game.run("goto wts");
    opened += game.run("down selectwth_btn01");
    // The store button's sound is expected in every row, since it plays even when the address is
    // refused. The list entry adds no sound.
    EXPECT_EQ(opened, "sound sndBtn\n" + std::string(c.opened)) << c.storePage;
  }
}

}  // namespace
