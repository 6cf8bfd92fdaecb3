/*
 * Lays out the menu screens as constant rows and turns them into scene definitions the first time
 * they are asked for. Small constexpr builders give titles, buttons and picture areas their common
 * shape; menuScenes then builds the rows, adds the generated level grids to two of them and
 * appends the tutorial. Screens are joined by label, since a goTo button holds the label of the
 * scene it leads to. Entry rules and objects are joined by name. The rows give only the starting
 * look: on entry, the rules here adjust the live objects to the flags in the stage's state.
 */
#include "progress/menu_screens.h"

#include <deque>
#include <optional>
#include <string>

#include "content/handler.h"
#include "content/rows.h"
#include "progress/menu_looks.h"
#include "progress/promoted_games.h"
#include "progress/screen_layout.h"
#include "progress/settings.h"
#include "progress/tutorial.h"
#include "shell/game_stage.h"
#include "shell/names.h"

namespace {

// The menus have the whole stage (no inventory bar): menu buttons stand in one column across
// its middle.
constexpr Rect row(int n) {
  // The x offset is half the width, which centres the button, so the two change together. Rows
  // step by 100 at a height of 80, leaving 20 between buttons: row(1) spans 270 to 350.
  return {kStageWidth / 2 - 150, 170 + n * 100.0, 300, 80};
}
// The options screen has two columns: the screens it leads to, and the switches.
constexpr Rect leftRow(int n) {
  return {kStageWidth / 2 - 410, 170 + n * 100.0, 360, 80};
}
// Mirrors leftRow: the left column ends 50 before the middle and this one starts 50 after it. The
// same n gives the same height in both.
constexpr Rect rightRow(int n) {
  return {kStageWidth / 2 + 50, 170 + n * 100.0, 360, 80};
}

constexpr ObjectRow title(std::string_view text) {
  return {.name = "title_txt",
          .kind = ObjectKind::kText,
          .at = layout::kScreenTitle,
          .look = look::kTitle,
          .text = text};
}
constexpr ObjectRow paragraph(std::string_view name, Rect at, std::string_view text) {
  return {
      .name = name, .kind = ObjectKind::kText, .at = at, .look = look::kParagraph, .text = text};
}
constexpr ObjectRow button(std::string_view name, Rect at, std::string_view text, Handler tap) {
  return {.name = name, .at = at, .look = look::kButton, .text = text, .tap = tap};
}
// A button to another screen, acknowledged with the button sound.
constexpr ObjectRow goTo(std::string_view name, Rect at, std::string_view text,
                         std::string_view label) {
  // The label has to be that of an existing scene, such as "lvls"; nothing here checks it.
  return button(name, at, text, GoToLa_fnc{.label = label, .sound = "Btn"});
}
// A screen's way back, looking and sitting as a room view's does.
constexpr ObjectRow back(std::string_view name, std::string_view label) {
  ObjectRow button = goTo(name, layout::kBack, "Back", label);
  // Only the look differs from an ordinary goTo button; the jump and its sound stay the same.
  button.look = look::kBack;
  return button;
}
// A promoted game's picture area takes touch-downs once its screen's network test has passed.
constexpr ObjectRow promo(std::string_view name, Rect at) {
  return {.name = name, .at = at, .look = look::kPromo};
}

// The level lists build their names from the level number; the names must outlive the data.
std::string_view kept(std::string text) {
  // A deque does not move its elements when it grows at the end, so views handed out earlier stay
  // valid. A vector would move the strings, and views of short ones, whose characters may lie
  // inside the string object, would dangle.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
}

// Five columns, four rows, level 1 top left, across the middle of the stage; a level's lock
// overlay covers its button exactly.
constexpr Rect levelCell(int level) {
  // Five cells 195 apart, the last 150 wide, span 930, and 465 is half of that. Level 7 gives
  // column 6 % 5 = 1 and row 6 / 5 = 1: its left edge is 270 left of the middle and its top at
  // 262. The row division must stay in whole numbers.
  return {kStageWidth / 2 - 465 + (level - 1) % 5 * 195.0, 140 + (level - 1) / 5 * 122.0, 150, 106};
}

// The twenty buttons of a level list and the lock overlays of levels 2 to 20. A tap on the
// overlay of levels 12 to 20 is acknowledged; on the others it is silent.
std::vector<ObjectDef> levelGrid(std::string (*buttonName)(int), Bound<Handler> tap,
                                 Bound<Handler> down) {
  std::vector<ObjectDef> grid;
  for (int n = 1; n <= kLevelCount; ++n) {
    grid.push_back({.name = kept(buttonName(n)),
                    .at = levelCell(n),
                    .look = look::kLevelButton,
                    .text = kept(std::to_string(n)),
                    .tap = tap,
                    .down = down});
  }
  // Level 1 gets no overlay, and the LockOverlays rule below counts from 2 to match.
  for (int n = 2; n <= kLevelCount; ++n) {
    ObjectDef overlay{.name = kept(names::lockOverlay(n)),
                      .at = levelCell(n),
                      .look = look::kLock,
                      .text = kept(std::to_string(n))};
    if (n >= 12) overlay.tap = PlaySound{.sound = "Btn"};
    grid.push_back(overlay);
  }
  return grid;
}

// A level list: its own objects, then the grid.
StateDef withGrid(const StateRow& row, std::vector<ObjectDef> grid) {
  StateDef list = buildState(row);
  list.objects.insert(list.objects.end(), grid.begin(), grid.end());
  return list;
}

// clang-format off
const StateRow kSoundOn{.number = 1, .objects = {{.name = "soundfxoff_btn", .at = rightRow(0), .look = look::kSwitchOn, .text = "Sound: on", .tap = soundoff{}}}};
// The name and the tap tell what a tap will do, the look and text what holds now: state 2 reads
// "Sound: off" and its button is soundfxon_btn. The music rows follow the same pattern.
const StateRow kSoundOff{.number = 2, .objects = {{.name = "soundfxon_btn", .at = rightRow(0), .look = look::kSwitchOff, .text = "Sound: off", .tap = soundon{}}}};
const StateRow kMusicOn{.number = 1, .objects = {{.name = "musicfxoff_btn", .at = rightRow(1), .look = look::kSwitchOn, .text = "Music: on", .tap = musicoff{}}}};
const StateRow kMusicOff{.number = 2, .objects = {{.name = "musicfxon_btn", .at = rightRow(1), .look = look::kSwitchOff, .text = "Music: off", .tap = musicon{}}}};

// The clip holds the addresses of its states, so they are statics too. kOptions calls this while
// it is being initialised, so kSoundOn and kSoundOff have to stay defined above it in this file;
// the music switch has the same need.
const ClipDef& soundSwitchClip() {
  static const StateDef on = buildState(kSoundOn), off = buildState(kSoundOff);
  static const ClipDef clip{.states = {&on, &off}};
  return clip;
}

const ClipDef& musicSwitchClip() {
  static const StateDef on = buildState(kMusicOn), off = buildState(kMusicOff);
  static const ClipDef clip{.states = {&on, &off}};
  return clip;
}

const StateRow kMainMenu{.number = 5, .label = "mm", .look = look::kMenuScreen,
        .objects = {title("Roomlock"),
                    button("resume_btn", row(0), "Resume", resume_fnc{}),
                    goTo("play_btn", row(1), "Play", "lvls"),
                    goTo("options_btn", row(2), "Options", "options"),
                    promo("endGame1", {820, 470, 300, 200})},
        .entry = {ActiveIf{.flag = "iplayed", .object = "resume_btn"}, PromoScreen{.areas = 1}}};

// Each switch's rectangle is given twice, here for the clip and in the state rows for the button
// inside it. Move both together.
const StateRow kOptions{.number = 6, .label = "options", .look = look::kMenuScreen,
        .objects = {title("Options"),
                    back("backmm_btn", "mm"),
                    goTo("howtoplay_btn", leftRow(0), "How to play", "htp"),
                    goTo("walkthroughs_btn", leftRow(1), "Walkthroughs", "wts"),
                    goTo("moregames_btn", leftRow(2), "More games", "more"),
                    button("ratenow_btn", leftRow(3), "Rate this game", ratenow_fnc{}),
                    {.name = "soundfx_mc", .kind = ObjectKind::kClip, .at = rightRow(0), .clip = &soundSwitchClip()},
                    {.name = "musicfx_mc", .kind = ObjectKind::kClip, .at = rightRow(1), .clip = &musicSwitchClip()}},
        .entry = {ShowSwitch{.clip = "soundfx_mc", .offFlag = "isound"},
                  ShowSwitch{.clip = "musicfx_mc", .offFlag = "imusic"}}};

// Written for someone who has never played a room-escape game.
const StateRow kHowToPlay{.number = 7, .label = "htp", .look = look::kMenuScreen,
        .objects = {title("How to play"),
                    back("backmm2_btn", "options"),
                    paragraph("htp_txt1", {150, 128, 980, 64}, "You are locked in a room. Find the way out: every room has an exit door, and everything you need to open it is somewhere in the room."),
                    paragraph("htp_txt2", {150, 208, 980, 64}, "Tap the walls, doors, drawers, boxes and cupboards to look closer or open them. The back button at the top takes you back to the middle of the room."),
                    paragraph("htp_txt3", {150, 288, 980, 64}, "Tap an item to take it; it goes into the bar on the right. To use it, tap it in the bar (its slot lights up), then tap the place where it belongs."),
                    paragraph("htp_txt4", {150, 368, 980, 64}, "Some items open up close when selected. While the close-up is open, select another item and tap the close-up to use one on the other."),
                    paragraph("htp_txt5", {150, 448, 980, 64}, "Locks want a code, a word, a colour or an order. The clues are drawn somewhere in the same room. A wrong try costs nothing: try again."),
                    paragraph("htp_txt6", {150, 528, 980, 64}, "When the exit door is open, tap it to go on to the next level. Stuck? The walkthrough button in every room shows a video of the solution."),
                    paragraph("htp_txt7", {150, 608, 980, 64}, "The menu button takes you to the main menu; Resume brings you back to the room just as you left it. Levels you have opened stay open.")}};

// The caption lies across the gap between the two picture areas. It shows from the start and
// placePicture hides it when a first picture arrives, so it remains when the device is offline or
// the feed names no usable picture.
const StateRow kMoreGames{.number = 8, .label = "more", .look = look::kMenuScreen,
        .objects = {title("More games"),
                    back("backmm2_btn", "options"),
                    {.name = kNoGamesText, .kind = ObjectKind::kText, .at = {390, 317, 500, 56}, .look = look::kCaption, .text = "No games to show just now."},
                    promo("endGame1", {170, 180, 440, 330}),
                    promo("endGame2", {670, 180, 440, 330})},
        .entry = {PromoScreen{.areas = 2}}};

// The level buttons and locks are missing from this row because menuScenes adds them through
// withGrid; the entry rule then finds the locks by name.
const StateRow kLevelSelect{.number = 9, .label = "lvls", .look = look::kMenuScreen,
        .objects = {title("Choose a level"),
                    back("backmm_btn", "mm")},
        .entry = {LockOverlays{}}};

const StateRow kWalkthroughList{.number = 10, .label = "wts", .look = look::kMenuScreen,
        .objects = {title("Walkthroughs"),
                    back("backmm2_btn", "options"),
                    {.name = "wts_txt", .kind = ObjectKind::kText, .at = {190, 642, 900, 56}, .look = look::kCaption, .text = "Tap an open level to watch a video of its solution in your browser."}},
        .entry = {LockOverlays{}}};

// The buttons start at row(1) because the paragraph reaches down to 240 and row(0) would begin at
// 170, underneath it.
const StateRow kEndScreen{.number = 12, .label = "end", .look = look::kMenuScreen,
        .objects = {title("You escaped!"),
                    paragraph("end_txt", {240, 140, 800, 100}, "All twenty rooms are open behind you. Thank you for playing!"),
                    goTo("menu_btn", row(1), "Menu", "mm"),
                    goTo("moregames_btn", row(2), "More games", "more"),
                    button("ratenow_btn", row(3), "Rate this game", ratenow_fnc{})}};

// The controls of every room view, along the top beside the back button; the hint control is
// the game's own help, for a player offline or with no video to watch.
const StateRow kRoomHud{.objects = {
    {.name = "menu_btn", .at = layout::kMenuButton, .look = look::kButton, .text = "Menu"},
    {.name = "lvl_txt", .kind = ObjectKind::kText, .at = layout::kLevelText, .look = look::kLevelNumber},
    {.name = "showwt_btn", .at = layout::kWalkthroughButton, .look = look::kButton, .text = "Walkthrough", .tap = showwt_fnc{}},
    {.name = "hint_btn", .at = layout::kHintButton, .look = look::kButton, .text = "Hint", .tap = showHint_fnc{}}}};

// "Not now" leads straight into level 4: level n is played in the room labelled kLvlOrder[n - 1],
// hence index 3. A change in the level order carries over by itself, but the text naming level 4
// does not.
const StateRow kRateScreen{.number = 16, .label = "rate", .look = look::kMenuScreen,
        .objects = {title("Enjoying the game?"),
                    paragraph("rate_txt", {240, 140, 800, 100}, "Level 4 is open. If you like the rooms so far, a rating in the store helps the game a lot."),
                    button("menu_btn", layout::kMenuButton, "Menu", gotomm_fnc{}),
                    button("rate_btn", row(1), "Rate now", rate_fnc{}),
                    goTo("skip_btn", row(2), "Not now", GameStage::kLvlOrder[3])}};
// clang-format on

}  // namespace

// Built once, on the first call, and returned by reference afterwards. The list is not in order of
// scene number: 9 and 10 come after 16, and the tutorial is last, so find a scene by its number or
// label and not by its position.
const std::vector<StateDef>& menuScenes() {
  static const std::vector<StateDef> scenes = [] {
    std::vector<StateDef> all =
        buildStates({kMainMenu, kOptions, kHowToPlay, kMoreGames, kEndScreen, kRateScreen});
    all.push_back(withGrid(kLevelSelect, levelGrid(names::levelButton, GoLevel_fnc{}, {})));
    // Here the buttons get no tap handler and act on the touch-down instead, the reverse of the
    // level select. One handler value serves all twenty buttons and is given no level number.
    all.push_back(
        withGrid(kWalkthroughList, levelGrid(names::walkthroughButton, {}, watchvideo_fnc{})));
    all.push_back(tutorialScene());
    return all;
  }();
  return scenes;
}

const std::vector<ObjectDef>& roomHud() {
  static const std::vector<ObjectDef> hud = buildState(kRoomHud).objects;
  return hud;
}

// Works in one direction only: with the flag set, the object is left as it was found, and neither
// opacity nor tap is restored. Without the flag, the object is dimmed and loses its tap handler,
// since dimming alone would leave the handler attached. An object not found in the scope is
// skipped.
void enter(GameStage& stage, DisplayObject& scope, const ActiveIf& rule) {
  if (stage.state().flag(std::string(rule.flag))) return;
  if (DisplayObject* object = stage.object(rule.object, scope)) {
    object->opacity = 0.5;
    object->onTap = nullptr;
  }
}

// Only hides, never shows: the locks are visible in the scene data, and each level whose open flag
// is set loses its own. Both level lists use the same overlay names, so the scope decides which
// list is changed.
void enter(GameStage& stage, DisplayObject& scope, const LockOverlays&) {
  for (int n = 2; n <= kLevelCount; ++n) {
    if (stage.state().flag(names::openFlag(n))) stage.setShown(names::lockOverlay(n), false, scope);
  }
}

// For the locks of levels 12 to 20 the sound is the whole answer; no level is opened or entered.
void run(GameStage& stage, const Tapped&, const PlaySound& h) {
  stage.play(h.sound);
}
