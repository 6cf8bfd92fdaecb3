#include "shell/game_stage.h"

#include "shell/names.h"
#include "shell/sound_bank.h"
#include "shell/stage_tree.h"

namespace {

const ObjectDef kOverlayDef{.name = "examine_mc",
                            .kind = ObjectKind::kClip,
                            .at = layout::kCloseUp,
                            .look = "closeup",
                            .hidden = true,
                            .backdrop = true};

}  // namespace

GameStage::GameStage(Content content, platform::Platform platform)
    : content_(std::move(content)), platform_(platform) {
  sceneSequence_.states = content_.scenes;
  root_.name = "stage";
  root_.kind = ObjectKind::kClip;
  root_.rect = {0, 0, kStageWidth, kStageHeight};
  root_.clip = &sceneSequence_;
  root_.state = 0;

  // The persistent objects, bottom first: the room's own controls, the close-up, the bar (its
  // slots, then the item buttons over them), and the dialogs above everything. They are built once;
  // the pointers kept below stay valid.
  auto& fixed = root_.fixedChildren;
  for (const ObjectDef& def : content_.roomHud)
    fixed.push_back(stage::build(def));
  ObjectDef overlay = kOverlayDef;
  overlay.clip = &content_.closeUps;
  fixed.push_back(stage::build(overlay));
  DisplayObject bar{.name = "inventory_bar", .kind = ObjectKind::kClip, .rect = layout::kBar};
  for (int n = 1; n <= kSlotCount; ++n) {
    DisplayObject slot{
        .name = names::slot(n), .kind = ObjectKind::kClip, .rect = layout::slot(n), .look = "slot"};
    bar.fixedChildren.push_back(std::move(slot));
  }
  for (const RoomItem& entry : content_.items) {
    const ItemDef& item = entry.item;
    DisplayObject button{.name = names::itemButton(entry.room, item.name),
                         .rect = layout::slot(item.slot),
                         .visible = false,
                         .look = item.name};
    bar.fixedChildren.push_back(std::move(button));
  }
  fixed.push_back(std::move(bar));
  for (const ObjectDef& def : content_.dialogs)
    fixed.push_back(stage::build(def));
  stage::adopt(root_);

  std::size_t at = 0;
  for (std::size_t i = 0; i < content_.roomHud.size(); ++i)
    roomHud_.push_back(&fixed[at++]);
  overlay_ = &fixed[at++];
  bar_ = &fixed[at++];
  std::size_t inBar = 0;
  for (int n = 0; n < kSlotCount; ++n)
    slots_[n] = &bar_->fixedChildren[inBar++];
  for (std::size_t i = 0; i < content_.items.size(); ++i) {
    DisplayObject* button = &bar_->fixedChildren[inBar++];
    // Start-up step 13 binds each item button once, for the whole run.
    button->onTap = content_.items[i].select.get();
    items_.push_back(button);
    itemsByName_[button->name] = button;
    if (const LaterLook& after = content_.items[i].item.after; !after.flag.empty()) {
      flagLooks_.push_back({button, std::string(after.flag), button->look, after.look});
    }
  }
  for (const auto& [name, kind] : content_.roomFlags)
    state_.declareRoomFlag(name, kind);
}

void GameStage::start() {
  showScene(1);
}

void GameStage::startLoadingAnimation() {
  if (DisplayObject* mask = object("loadmsk_mc")) {
    const int fullWidth = static_cast<int>(mask->rect.w);
    const int ticks = static_cast<int>(kLoadingMs / 18);
    barStep_ = static_cast<double>(fullWidth) / ticks;
    mask->rect.w = 0;
  }
  loadingBarTimer_ = timers_.start(TimerEvent::kBarTick, 1, 3000);
  gearTimer_ = timers_.start(TimerEvent::kGearTick, 1, 0);
}

void GameStage::startLoadingTimer() {
  loadingTimer_ = timers_.start(TimerEvent::kLoadingDone, kLoadingMs, 1);
}

// --- input ---

void GameStage::touchDown(double x, double y) {
  pressed_ = stage::hit(root_, x, y);
  pressedGeneration_ = generation_;
  if (pressed_ && pressed_->onDown) runHandler(pressed_->onDown, *pressed_);
}

void GameStage::touchUp(double x, double y) {
  DisplayObject* target = stage::hit(root_, x, y);
  const bool same = target && target == pressed_ && generation_ == pressedGeneration_;
  pressed_ = nullptr;
  if (same && target->onTap) runHandler(target->onTap, *target);
}

void GameStage::runHandler(const Handler* handler, DisplayObject& target) {
  // The handler may rebuild the part of the tree the target lives in: keep its name.
  const std::string name = target.name;
  content_.dispatch.run(*this, *handler, Tapped{name, stage::scopeOf(target)});
  changed();
}

void GameStage::advance(std::int64_t ms) {
  timers_.advance(ms, [this](TimerEvent event) { onTimer(event); });
}

void GameStage::onTimer(TimerEvent event) {
  switch (event) {
    case TimerEvent::kLoadingDone:
      // showMessage: acts once, then removes itself.
      timers_.stop(loadingTimer_);
      startMusicOnce();
      showLabel("mm");
      break;
    case TimerEvent::kBarTick:
      // BarMoves: uncapped; the bar's picture limits what can be seen.
      if (DisplayObject* mask = object("loadmsk_mc")) mask->rect.w += barStep_;
      break;
    case TimerEvent::kGearTick:
      if (DisplayObject* gear = object("gear")) gear->rotation += 2;
      break;
    case TimerEvent::kProbeAgain:
      if (content_.dispatch.probeAgain) content_.dispatch.probeAgain(*this);
      break;
  }
  changed();
}

void GameStage::takeNetworkReports() {
  for (const platform::NetworkReport& report : platform_.network.takeReports()) {
    if (content_.dispatch.report) content_.dispatch.report(*this, report);
    changed();
  }
}

void GameStage::deactivate() {
  setVolume(0);
}

void GameStage::activate() {
  if (!state_.flag("isound")) setVolume(soundVal);
}

// --- scenes ---

void GameStage::showScene(int number) {
  if (number == scene_ || number < 1 || number > kSceneCount) return;
  if (scene_ == 1) {
    // Nothing reads the loading tickers once the loading screen is gone; left running they
    // would wake a phone every millisecond for the whole run.
    timers_.stop(loadingBarTimer_);
    timers_.stop(gearTimer_);
  }
  if (scene_ != 0 && content_.dispatch.left) content_.dispatch.left(*this, scene_);
  scene_ = number;
  scenesSeen_[number - 1] = true;
  for (DisplayObject* hud : roomHud_)
    hud->visible = isRoomScene(number);
  // The menus have no bar; what it holds waits, unchanged, for the player's return.
  bar_->visible = number >= kFirstSceneWithBar;
  platform_.listener.sceneShown(number);
  enterClipState(root_, number);
}

void GameStage::showLabel(std::string_view label) {
  if (int number = sceneLabelled(label)) showScene(number);
}

std::string_view GameStage::currentLabel() const {
  for (int n = scene_; n >= 1; --n) {
    if (const StateDef* def = content_.scenes[n - 1]; def && !def->label.empty()) {
      return def->label;
    }
  }
  return {};
}

int GameStage::sceneLabelled(std::string_view label) const {
  return sceneSequence_.stateLabelled(label);
}

void GameStage::enterClipState(DisplayObject& clip, int state) {
  stage::enterState(clip, state);
  ++generation_;
  startHostedClips(clip);
  runEntryRules(clip);
  changed();
}

// A clip in the state just entered comes in its own first state; that state's entry rules run
// as well, before the host's, so a puzzle clip in a close-up sets itself up on every showing.
void GameStage::startHostedClips(DisplayObject& host) {
  for (std::size_t i = 0; i < host.stateChildren.size(); ++i) {
    DisplayObject& child = host.stateChildren[i];
    if (!child.clip) continue;
    startHostedClips(child);
    runEntryRules(child);
  }
}

void GameStage::runEntryRules(DisplayObject& clip) {
  if (const StateDef* def = clip.clip ? clip.clip->state(clip.state) : nullptr) {
    for (const Bound<EntryRule>& rule : def->entry)
      content_.dispatch.enter(*this, *rule, clip);
  }
}

void GameStage::changed() {
  for (const FlagLook& follow : flagLooks_)
    follow.button->look = state_.flag(follow.flag) ? follow.later : follow.first;
  platform_.listener.changed();
}

// --- close-up overlay ---

void GameStage::openCloseUp(std::string_view label) {
  const int state = content_.closeUps.stateLabelled(label);
  if (state == 0) return;
  overlay_->visible = true;
  closeUpsSeen_[state - 1] = true;
  enterClipState(*overlay_, state);
  reportCloseUp();
}

void GameStage::closeUpGoTo(int state) {
  if (state < 1 || state > kCloseUpStates) return;
  if (overlay_->visible) closeUpsSeen_[state - 1] = true;
  enterClipState(*overlay_, state);
  reportCloseUp();
}

void GameStage::closeCloseUp() {
  overlay_->visible = false;
  if (overlay_->state != 1) enterClipState(*overlay_, 1);
  reportCloseUp();
}

void GameStage::hideCloseUp() {
  overlay_->visible = false;
  reportCloseUp();
}

// Tells the front-end only what it can see: a move of a hidden overlay is no news.
void GameStage::reportCloseUp() {
  const int shown = overlay_->visible ? overlay_->state : 0;
  if (shown == reportedCloseUp_) return;
  reportedCloseUp_ = shown;
  platform_.listener.overlayShown(shown);
}

// --- resets ---

void GameStage::hideObj() {
  closeCloseUp();
  for (DisplayObject* button : items_)
    setItemShown(*button, false);
}

void GameStage::focreset() {
  for (DisplayObject* slot : slots_)
    slot->state = 1;
  state_.clearSelection();
}

void GameStage::varReset() {
  state_.clearRoomFlags();
  scenesSeen_.reset();
  closeUpsSeen_.reset();
}

// --- sound ---

void GameStage::play(std::string_view name) {
  const int id = SoundBank::find(name);
  if (id < 0) return;
  platform_.audio.play(id, SoundBank::members()[id].member, 1);
  // Kept by the bank's own name, which outlives the game; a front-end that never asks keeps
  // only the latest few.
  constexpr std::size_t kHeardKept = 8;
  if (heard_.size() == kHeardKept) heard_.erase(heard_.begin());
  heard_.push_back(SoundBank::members()[id].member);
}

void GameStage::startMusicOnce() {
  if (music_) return;
  restartMusic();
  if (state_.flag("imusic")) stopMusic();
}

void GameStage::restartMusic() {
  music_ = platform_.audio.play(SoundBank::kMusic, "sndMusic", 9999);
}

void GameStage::stopMusic() {
  if (music_) platform_.audio.stop(*music_, "sndMusic");
}

void GameStage::applyVolume() {
  setVolume(state_.flag("isound") ? 0 : soundVal);
}

void GameStage::setVolume(double volume) {
  if (volume == volume_) return;
  volume_ = volume;
  platform_.audio.setVolume(volume);
}

// --- objects ---

DisplayObject* GameStage::object(std::string_view name, DisplayObject& scope) {
  return stage::find(scope, name);
}

DisplayObject* GameStage::itemButton(const std::string& name) {
  auto found = itemsByName_.find(name);
  return found == itemsByName_.end() ? nullptr : found->second;
}

void GameStage::setShown(std::string_view name, bool shown, DisplayObject& scope) {
  DisplayObject* target = object(name, scope);
  if (!target) return;
  if (target == itemButton(target->name)) {
    setItemShown(*target, shown);
  } else {
    target->visible = shown;
  }
}

void GameStage::setItemShown(std::string_view room, std::string_view item, bool shown) {
  if (DisplayObject* button = itemButton(names::itemButton(room, item))) {
    setItemShown(*button, shown);
  }
}

void GameStage::setItemShown(DisplayObject& button, bool shown) {
  button.visible = shown;
  if (shown) return;
  const std::string_view room = names::roomCode(button.name);
  const std::string_view item = names::buttonItem(button.name);
  if (!state_.flag(names::selected(item, room))) return;
  // One item at most is selected, so clearing them all clears exactly this one and its slot.
  focreset();
  if (overlay_->visible && closeUpLabel() == names::closeUpLabel(item, room)) hideCloseUp();
}

std::string_view GameStage::closeUpLabel() const {
  for (int n = overlay_->state; n >= 1; --n) {
    if (const StateDef* def = content_.closeUps.state(n); def && !def->label.empty()) {
      return def->label;
    }
  }
  return {};
}
