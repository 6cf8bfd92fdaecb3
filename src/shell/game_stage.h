// GameStage: the one root object of a run. It owns the scene sequence and the stage model, the
// StateStore, the timers and the per-run fields, and offers the operations that every handler is
// made of: show a scene, move the close-up overlay, play a sound, the three resets.
//
// The front-end drives it: start() once, then taps, touch-downs, time and the activate and
// deactivate notifications, one at a time on one thread. Nothing in here blocks or sleeps.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/platform.h"
#include "shell/content.h"
#include "shell/display_object.h"
#include "shell/promo_fields.h"
#include "shell/state_store.h"
#include "shell/timer_queue.h"

class GameStage {
 public:
  GameStage(Content content, platform::Platform platform);
  GameStage(const GameStage&) = delete;
  GameStage& operator=(const GameStage&) = delete;

  // Shows scene 1, whose entry rules run the start-up.
  void start();
  // The loading screen's bar and gear start moving.
  void startLoadingAnimation();
  // In kLoadingMs the music starts and the main menu shows.
  void startLoadingTimer();
  static constexpr std::int64_t kLoadingMs = 3000;  // timer1

  // --- input from the front-end ---
  // A finger touching down at (x, y): runs the touch-down handler of the object there.
  void touchDown(double x, double y);
  // The finger lifting at (x, y): a tap if it lifts on the object it touched down on.
  void touchUp(double x, double y);
  void advance(std::int64_t ms);
  void activate();
  void deactivate();
  // Hands the game every network report that has arrived; front-ends call it between events
  // whenever their network may have answered.
  void takeNetworkReports();

  // --- scenes ---
  // Showing the scene already shown changes nothing.
  void showScene(int number);
  void showLabel(std::string_view label);
  void showNextScene() { showScene(scene_ + 1); }
  int scene() const { return scene_; }
  // The label of the nearest labelled scene at or before the current one; empty if none.
  std::string_view currentLabel() const;
  int sceneLabelled(std::string_view label) const;
  bool isRoomScene(int number) const { return number >= kFirstRoomScene; }

  // Puts `clip` in `state`: its state objects in their default look, the entry rules of the
  // clips among them (each in its own state), then the state's entry rules. Scenes, close-up
  // states and the small clips inside them all move this way.
  void enterClipState(DisplayObject& clip, int state);

  // --- the close-up overlay, examine_mc ---
  // Shows the overlay at the state labelled `label`, running its entry rules.
  void openCloseUp(std::string_view label);
  // Moves a shown overlay by `by` states, or to `state`, running the new state's entry rules.
  void stepCloseUp(int by) { closeUpGoTo(closeUpState() + by); }
  void closeUpGoTo(int state);
  // Hides the overlay and returns it to its blank state 1.
  void closeCloseUp();
  // Hides the overlay and leaves its state; the next opening sets it anew.
  void hideCloseUp();
  bool closeUpShown() const { return overlay_->visible; }
  int closeUpState() const { return overlay_->state; }
  DisplayObject& closeUp() { return *overlay_; }

  // --- the three resets ---
  void hideObj();   // overlay closed, every item button hidden
  void focreset();  // every slot in state 1, every selection flag false
  void varReset();  // every room flag false

  // --- sound ---
  // Plays snd<Name>; a Name the bank does not hold plays nothing.
  void play(std::string_view name);
  // The Names played since the last call, the latest few: what a player who cannot see hears
  // told in words.
  std::vector<std::string_view> takeHeard() { return std::exchange(heard_, {}); }
  // Starts the music once per run (the loading wait's end).
  void startMusicOnce();
  // Plays the music anew from its beginning, replacing the running playback.
  void restartMusic();
  void stopMusic();
  // The volume the switches and the foreground call for: soundVal, or 0.
  void applyVolume();
  double volume() const { return volume_; }

  // --- objects ---
  // `name` as seen from `scope` (see stage::find); null if it does not exist.
  DisplayObject* object(std::string_view name, DisplayObject& scope);
  DisplayObject* object(std::string_view name) { return object(name, root_); }
  DisplayObject& root() { return root_; }
  // The inventory item button `s<LL>_<item>`, or null.
  DisplayObject* itemButton(const std::string& name);
  // Puts item `item` of room `room` into the bar or takes it out; an item the room does not
  // hold changes nothing. Every way a button leaves the bar comes through here (handlers, entry
  // rules, resets), because an item taken away while selected is deselected with it, as if the
  // player had tapped it again: left selected, it would light a slot another item now fills and
  // answer a use hotspot for an item the player no longer holds.
  void setItemShown(std::string_view room, std::string_view item, bool shown);
  DisplayObject& slot(int number) { return *slots_[number - 1]; }
  const std::vector<DisplayObject*>& itemButtons() const { return items_; }
  void setShown(std::string_view name, bool shown, DisplayObject& scope);
  // Binds `object` to `handler`, which must outlive the binding.
  static void bind(DisplayObject& object, const Handler& handler) { object.onTap = &handler; }

  // Whether scene `number`, or close-up state `number`, has been shown since the room state
  // was last cleared: the hints point at a lock's clue until the player has seen it. Kept for
  // the run only, beside the room flags rather than among them, and never saved.
  bool sceneSeen(int number) const { return seen(scenesSeen_, number); }
  bool closeUpSeen(int number) const { return seen(closeUpsSeen_, number); }

  StateStore& state() { return state_; }
  const StateStore& state() const { return state_; }
  TimerQueue& timers() { return timers_; }
  platform::Platform& platform() { return platform_; }
  const Content& content() const { return content_; }

  // --- per-run fields ---
  static constexpr std::array<std::string_view, 20> kLvlOrder{"A", "B", "C", "F", "E", "G", "K",
                                                              "J", "D", "H", "M", "Q", "N", "O",
                                                              "S", "I", "T", "R", "L", "P"};
  double soundVal = 0.6;
  std::string currentLevel;
  int nxtGlobal = 0;
  std::string videoLink;
  PromoFields promo;

  // Counts every rebuild of a part of the tree; a tap whose tree changed under the finger is
  // no tap.
  std::uint64_t generation() const { return generation_; }

 private:
  static constexpr int kFirstRoomScene = 20;
  static constexpr int kFirstSceneWithBar = 19;  // the tutorial's, then every room's

  void reportCloseUp();
  // Every change to the game reaches the front-end through here, after the item buttons whose
  // picture follows a flag have caught up with it: flags change only inside a tap, a timer, a
  // report or a state's entry, so a frame that changed nothing costs nothing.
  void changed();
  void setItemShown(DisplayObject& button, bool shown);
  // The label of the item close-up the overlay shows: its state's, or the nearest labelled
  // state's before it, as a scene takes its room's label.
  std::string_view closeUpLabel() const;
  template <std::size_t N>
  static bool seen(const std::bitset<N>& shown, int number) {
    return number >= 1 && number <= static_cast<int>(N) && shown[number - 1];
  }
  void onTimer(TimerEvent event);
  void setVolume(double volume);
  void runHandler(const Handler* handler, DisplayObject& target);
  void startHostedClips(DisplayObject& host);
  void runEntryRules(DisplayObject& clip);

  Content content_;
  platform::Platform platform_;
  ClipDef sceneSequence_;
  DisplayObject root_;
  DisplayObject* overlay_ = nullptr;
  DisplayObject* bar_ = nullptr;  // the slots and the item buttons
  std::array<DisplayObject*, kSlotCount> slots_{};
  std::vector<DisplayObject*> items_;
  std::unordered_map<std::string, DisplayObject*> itemsByName_;
  // The item buttons with a later look (ItemDef::after), the few that changed() looks at.
  struct FlagLook {
    DisplayObject* button = nullptr;
    std::string flag;
    std::string_view first;
    std::string_view later;
  };
  std::vector<FlagLook> flagLooks_;
  std::vector<DisplayObject*> roomHud_;
  StateStore state_;
  TimerQueue timers_;
  int scene_ = 0;
  double volume_ = 1;  // the platform's own until start-up sets it
  std::optional<platform::PlaybackId> music_;
  std::vector<std::string_view> heard_;
  int reportedCloseUp_ = 0;
  std::bitset<kSceneCount> scenesSeen_;
  std::bitset<kCloseUpStates> closeUpsSeen_;
  double barStep_ = 0;
  int loadingBarTimer_ = 0;
  int gearTimer_ = 0;
  int loadingTimer_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t pressedGeneration_ = 0;
  DisplayObject* pressed_ = nullptr;
};
