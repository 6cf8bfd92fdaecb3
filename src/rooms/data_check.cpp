/*
 * Checks a room's data without playing it: the handlers bound to objects and the entry rules are
 * visited as variants, and the overload for each type tests that the flags, items, objects, sounds
 * and scenes it names exist. Checker first gathers the room's names, then reads one state at a
 * time, keeping the state, clip and object at hand in members that the overloads and helpers
 * share. Scene targets and the exit are noted during that walk and feed the reachability pass, so
 * that pass has to come after it. Clues and hint steps are compared last, against locks and
 * objects found by a walk of their own. Problems pile up as text, so one finding does not stop the
 * rest.
 */
#include "rooms/data_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "puzzles/arrow_entry.h"
#include "puzzles/next_control.h"
#include "puzzles/solution_text.h"
#include "puzzles/tile_board.h"
#include "puzzles/wheels.h"
#include "rooms/room_ranges.h"
#include "shell/names.h"
#include "shell/sound_bank.h"

namespace {

// Every object of the room's scenes and close-up states, and a clip's own controls with them (a
// tile board's folder, the handheld's arrows): they are the room's too.
template <class F>
void forEachObject(const Room& room, F&& visit) {
  for (const auto* states : {&room.scenes, &room.closeUps})
    for (const StateDef& state : *states)
      for (const ObjectDef& def : state.objects) {
        // An object is visited before its clip's children. Only one level of clip is opened: a
        // clip hosted by a child is not entered.
        visit(def);
        if (def.clip)
          for (const StateDef* inner : def.clip->states)
            if (inner)
              for (const ObjectDef& child : inner->objects)
                visit(child);
      }
}

// The room's locks: every enter button with its check's solution.
std::map<std::string, std::string> roomLocks(const Room& room) {
  std::map<std::string, std::string> locks;
  forEachObject(room, [&](const ObjectDef& def) {
    if (!def.tap) return;
    // Having a readable solution is what makes a button a lock here. The map is keyed by the
    // button's name, so if a name occurs twice the one visited last stays, close-ups coming after
    // scenes.
    if (auto solution = solutionText(*def.tap)) locks[std::string(def.name)] = *solution;
  });
  return locks;
}

// Walks one room and collects what does not hold together.
class Checker {
 public:
  // Gathers the names that hold for the whole room. The names of objects are not among them: they
  // are collected afresh for each state, in checkContents.
  explicit Checker(const Room& room) : room_(room), range_(roomRange(room.code)) {
    for (const ItemDef& item : room.items) {
      items_.insert(std::string(item.name));
      if (item.closeUp) closeUpItems_.insert(std::string(item.name));
      // An item brings its selected flag with it, so room.flags need not list that one. Used,
      // picked-up and solved flags are not added here and have to be in the room's own list.
      flags_.insert(names::selected(item.name, room.code));
    }
    for (std::string_view flag : room.flags)
      flags_.insert(std::string(flag));
    for (const StateDef& scene : room.scenes)
      scenes_[scene.number] = &scene;
  }

  // Meant for one call on a fresh Checker, since the results gather in members. The states come
  // before checkReachable, which reads the targets_ and exits_ they fill in.
  std::vector<std::string> run() {
    // The checks below dereference range_ without testing it, so a code that has no range must end
    // the run here.
    if (!range_) return {"room " + std::string(room_.code) + ": no such room"};
    checkItems();
    for (const StateDef& scene : room_.scenes)
      checkState(scene, "scene " + std::to_string(scene.number), true);
    for (const StateDef& state : room_.closeUps)
      checkState(state, "close-up " + std::to_string(state.number), false);
    checkReachable();
    checkClues();
    checkRoute();
    return problems_;
  }

  // --- what each handler needs to exist ---
  void operator()(const GoToNo_fnc& h) {
    sound(h.sound);
    scene(h.scene);
  }
  void operator()(const GoToLa_fnc& h) { sound(h.sound); }
  // The flag is not weighed: both scenes must exist, and both count as ways out of this one. The
  // handlers with two or three flags are treated the same way.
  void operator()(const GoToCo1_fnc& h) {
    sound(h.sound);
    flag(h.flag);
    scene(h.a);
    scene(h.b);
  }
  void operator()(const GoToCo2_fnc& h) {
    sound(h.sound);
    flag(h.f1);
    flag(h.f2);
    scene(h.a);
    scene(h.b);
    scene(h.c);
  }
  void operator()(const GoToCo3_fnc& h) {
    sound(h.sound);
    flag(h.f1);
    flag(h.f2);
    flag(h.f3);
    scene(h.a);
    scene(h.b);
    scene(h.c);
    scene(h.d);
  }
  void operator()(const goBack_fnc&) { scene(range_->firstScene); }
  void operator()(const goBack_fnc2& h) { scene(h.scene); }
  // Needs a pair of neighbouring scenes: with h.scene 12, both 12 and 13 must be in the room.
  void operator()(const goBack_fnc3& h) {
    flag(h.flag);
    scene(h.scene);
    scene(h.scene + 1);
  }
  void operator()(const openDC_fnc1& h) {
    openSound();
    flag(h.flag);
    scene(h.a);
    scene(h.b);
  }
  void operator()(const openDC_fnc2& h) {
    openSound();
    key("key1");
    flag(h.flag);
    scene(h.a);
    scene(h.b);
  }
  void operator()(const openDC_fnc3& h) {
    openSound();
    flag(h.f1);
    flag(h.f2);
    scene(h.a);
    scene(h.b);
    scene(h.c);
  }
  // The sound is not in the binding but is built from the button's own name, so renaming the
  // button changes which sound the bank must hold. The Open handlers do the same through
  // openSound.
  void operator()(const CloseDC_fnc& h) {
    sound("Close" + std::string(names::thing(name_)));
    scene(h.scene);
  }
  // The target is implied by the numbering: the scene after the one the button stands in.
  // Inserting or renumbering scenes therefore moves where this handler leads.
  void operator()(const openDoor_fnc1&) {
    key("key2");
    scene(number_ + 1);
  }
  void operator()(const openDoor_fnc2& h) {
    key("key2");
    scene(h.scene);
  }
  void operator()(const activHit_fnc& h) {
    sound(h.sound);
    flag(names::solved("hit", room_.code));
    scene(h.scene);
  }
  // Names nothing that could be missing. The empty overload is still needed, because std::visit
  // must be able to call the checker with each alternative of the variant.
  void operator()(const gotomm_fnc&) {}
  void operator()(const hitItem_fnc1&) {}
  void operator()(const hitItem_fnc2&) {}
  void operator()(const getItem_fnc&) {
    pickUp();
    scene(number_ + 1);
  }
  // Unlike getItem_fnc this asks for no following scene; the item's mask must be an object of the
  // same state instead.
  void operator()(const getItem_fnc4&) {
    pickUp();
    object(names::mask(room_.code, hotspotItem()));
  }
  void operator()(const useItem_fnc& h) {
    use(h.sound, true);
    scene(number_ + 1);
  }
  void operator()(const useItem_fncx& h) {
    use(h.sound, true);
    scene(number_ + 1);
  }
  void operator()(const useItem_fnc2& h) {
    use(h.sound, true);
    scene(number_ + 1);
  }
  // The one useItem handler here that asks for no used flag, hence the false.
  void operator()(const useItem_fnc3& h) {
    use(h.sound, false);
    scene(number_ + 1);
  }
  void operator()(const useItem_fncb2& h) {
    use(h.sound, true);
    object(names::mask(room_.code, hotspotItem()));
    object(names::roomObject(room_.code, h.object));
  }
  void operator()(const f12_dove& h) {
    sound(h.sound);
    item(h.blown);
    item(h.uncovers);
    flag(names::pickedUp(h.uncovers, room_.code));
    object(names::mask(room_.code, h.blown));
    object(names::mask(room_.code, h.uncovers));
    object(names::pickUpHotspot(room_.code, h.uncovers));
  }
  void operator()(const close1&) {}
  void operator()(const CloseUpUse& h) {
    // An empty needs means the hotspot takes no item, and an empty setUsed below means no flag is
    // set, so neither is looked up.
    if (!h.needs.empty()) plainItem(h.needs);
    for (std::string_view s : h.sounds)
      sound(s);
    for (std::string_view name : h.hide)
      item(name);
    for (std::string_view name : h.show)
      item(name);
    if (!h.setUsed.empty()) flag(names::used(h.setUsed, room_.code));
  }
  void operator()(const CloseUpTake& h) {
    item(h.examined);
    item(hotspotItem());
    drawnAsItem();
  }
  void operator()(const CloseUpStep& h) {
    sound(h.sound);
    // A step function listed in kSharedSteps has one fixed sound and step. A binding with the same
    // fnc but another sound or step is reported, while a fnc that is not in the list passes
    // freely.
    for (const CloseUpStep& shared : kSharedSteps) {
      if (shared.fnc != h.fnc || (shared.sound == h.sound && shared.by == h.by)) continue;
      problem(std::string(h.fnc) + " is declared once, playing snd" + std::string(shared.sound) +
              " and stepping by " + std::to_string(shared.by) + ": bind it by its name");
    }
  }
  void operator()(const CloseUpChange& h) {
    sound(h.sound);
    item(h.examined);
    item(h.becomes);
  }
  void operator()(const CloseUpKey& h) {
    sound(h.sound);
    key(h.key);
  }
  void operator()(const f04_obag& h) { flag(h.solved); }
  void operator()(const f10_omobile& h) {
    flag(h.used);
    item("mobile");
    item("mobile2");
  }
  void operator()(const f10_obear& h) { flag(h.used); }
  void operator()(const f10_gomobile& h) {
    // Close-up numbers are held against the room's close-up range, not passed to scene(), which
    // knows scenes only.
    if (h.state < range_->firstCloseUp || h.state > range_->lastCloseUp) {
      problem("no close-up " + std::to_string(h.state) + " in the room");
    }
  }
  // Remembered for checkReachable, which reports a room where no binding is an endLevel_fnc.
  void operator()(const endLevel_fnc&) { exits_ = true; }

  // --- puzzles: the widgets a check reads stand beside it, and its solution can be tapped ---
  void operator()(const LockBtn_fnc&) { wheelField(wheels::kDigit, room_.code); }
  void operator()(const charBtn_fnc1&) { wheelField(wheels::kLetter14, room_.code); }
  void operator()(const charBtn_fnc2&) { wheelField(wheels::kLetter6, room_.code); }
  void operator()(const romBtn_fnc&) { wheelField(wheels::kNumeral, room_.code); }
  // The picture is an object apart from the button: it is found by the digit at kWidgetNumberAt in
  // the button's name and must stand in the same state.
  void operator()(const SymBtn_fnc&) {
    object(names::widget(room_.code, "sym", names::digitAt(name_, kWidgetNumberAt)));
  }
  // The shape shared by most checks: one widget per place of the solution, each place within what
  // its widget can show, then the outcome of a pass. For the code "407" three lock texts must
  // exist, and they must be able to show "4", "0" and "7".
  void operator()(const checkCode_fnc1& h) {
    texts("lock", h.code.size(), room_.code);
    wheelsCanShow("lock", wheels::characters(h.code));
    success("code", h.sound, h.hide, h.scene);
  }
  void operator()(const checkChar_fnc1& h) {
    texts("char", h.solution.size(), room_.code);
    wheelsCanShow("char", wheels::characters(h.solution));
    success("char", h.sound, h.hide, h.scene);
  }
  void operator()(const checkRom_fnc& h) {
    texts("rom", h.solution.size(), room_.code);
    // The solution is already a list of whole numerals. Splitting it by character would turn "VII"
    // into three places.
    wheelsCanShow("rom", {h.solution.begin(), h.solution.end()});
    success("rom", h.sound, h.hide, h.scene);
  }
  // Symbol wheels hold numbers, not text, so the solution is tested digit by digit against
  // kSymbolLast: "0352" passes, while "0362" is reported at place 3.
  void operator()(const checkSym_fnc1& h) {
    widgets("sym", h.solution.size());
    digitsAtMost(h.solution, wheels::kSymbolLast, "pictures");
    success("sym", h.sound, h.hide, h.scene);
  }
  void operator()(const LockBtn_fnc04&) { wheelField(wheels::kDigit04, room_.code); }
  // Asks for what success() asks except a scene, as this check names none to go to.
  void operator()(const checkCode_fnc04& h) {
    readable();
    texts("lock", h.code.size(), room_.code);
    wheelsCanShow("lock", wheels::characters(h.code));
    flag(names::solved("code", room_.code));
    sound(h.sound);
    if (!h.hide.empty()) item(h.hide);
  }
  // The buttons are numbered from 1 to count. With a count of 6, a button whose name gives 0 or 7
  // is reported.
  void operator()(const ordBtn_fnc1& h) {
    widgets("ord", h.count);
    const int n = names::numberFrom(name_, kWidgetNumberAt);
    if (n < 1 || n > h.count) problem("not one of the " + std::to_string(h.count) + " buttons");
  }
  void operator()(const checkOrd_fnc1& h) { success("ord", h.sound, h.hide, h.scene); }
  void operator()(const arrBtn_fnc1&) {
    if (names::digitAt(name_, kWidgetNumberAt) < 1) problem("no arrow number");
    arrowKey();
  }
  void operator()(const checkArr_fnc1& h) {
    object(names::arrowDisplay(room_.code));
    // Only the arrows the solution uses are looked up; one that occurs twice is simply looked up
    // twice.
    for (int arrow : h.solution)
      object(names::widget(room_.code, "arr", arrow));
    success("arr", h.sound, h.hide, h.scene);
  }
  // A cell is button and display in one, so its colours are filed under its own name.
  // checkCol_fnc1 asks for the same name through names::widget.
  void operator()(const colBtn_fnc1& h) {
    if (h.cycle.empty()) problem("a colour cell needs a cycle");
    for (std::uint32_t colour : h.cycle)
      canShow_[name_].push_back(colourText(colour));
  }
  void operator()(const checkCol_fnc1& h) {
    widgets("col", h.solution.size());
    for (std::size_t place = 0; place < h.solution.size(); ++place) {
      // Places count from 0 and widgets from 1, so the colour at place 0 is wanted of cell 1.
      wants(names::widget(room_.code, "col", static_cast<int>(place) + 1),
            colourText(h.solution[place]));
    }
    success("col", h.sound, h.hide, h.scene);
  }
  void operator()(const angBtn_fnc2&) {}
  void operator()(const checkAng_fnc1& h) {
    widgets("ang", h.solution.size());
    success("ang", h.sound, h.hide, h.scene);
  }
  void operator()(const checkAng_fnc2& h) {
    widgets("ang", h.solution.size());
    success("ang", h.sound, h.hide, h.scene);
  }
  // The step count stands in both the button's and the check's binding. Each is tested for zero by
  // itself; the two are not compared.
  void operator()(const indBtn_fnc1& h) { stepsSet(h.steps); }
  void operator()(const checkInd_fnc1& h) {
    widgets("ind", h.solution.size());
    stepsSet(h.steps);
    digitsAtMost(h.solution, h.steps, "steps");
    success("ind", h.sound, h.hide, h.scene);
  }
  void operator()(const sizBtn_fnc& h) {
    stepsSet(h.steps);
    object(names::widget(room_.code, "siz", names::digitAt(name_, kWidgetNumberAt)));
  }
  void operator()(const checkSiz_fnc& h) {
    widgets("siz", h.solution.size());
    stepsSet(h.steps);
    digitsAtMost(h.solution, h.steps, "steps");
    success("siz", h.sound, h.hide, h.scene);
  }
  void operator()(const lvlBtn_fnc& h) { stepsSet(h.steps); }
  void operator()(const checkLvl_fnc& h) {
    widgets("lvl", h.solution.size());
    stepsSet(h.steps);
    digitsAtMost(h.solution, h.steps, "steps");
    success("lvl", h.sound, h.hide, h.scene);
  }
  void operator()(const drkBtn_fnc2&) {}
  void operator()(const checkDrk_fnc2& h) {
    widgets("drk", h.solution.size());
    // The limit is written here because the binding carries no step count: the digits 0 to 3 pass.
    digitsAtMost(h.solution, 3, "steps");
    success("drk", h.sound, h.hide, h.scene);
  }
  void operator()(const DialPairTurn&) {}
  void operator()(const DialPairCheck& h) {
    readable();
    widgets("ang", h.solution.size());
    // A pair of dials may have no solved flag, and an empty name is then not looked up.
    if (!h.solved.empty()) flag(h.solved);
    for (std::string_view name : h.hide)
      item(name);
    for (std::string_view name : h.show)
      item(name);
  }
  void operator()(const TileFolder& h) { flag(h.solved); }
  void operator()(const TileTurn& h) {
    flag(h.solved);
    // Tiles are numbered from 1 to kTiles, and the whole set must stand in the same state as the
    // tile being turned.
    for (int k = 1; k <= TileBoard::kTiles; ++k)
      object(names::numbered(h.tiles, k));
  }
  void operator()(const f15_play&) { flag(names::solved("arr", room_.code)); }
  void operator()(const arrBtn_fnc15&) { arrowKey(); }
  void operator()(const checkArr_fnc15& h) {
    readable();
    flag(names::solved("arr", room_.code));
    object(names::arrowDisplay(room_.code));
    for (int arrow : h.solution)
      object(names::widget(room_.code, "arr", arrow));
  }
  void operator()(const rstArr_fnc15&) { object(names::arrowDisplay(room_.code)); }
  void operator()(const f15_exit&) {}
  // The menus', the tutorial's and the walkthrough dialog's own handlers have no place in a room.
  void operator()(const GoLevel_fnc&) { notInRooms("GoLevel_fnc"); }
  void operator()(const resume_fnc&) { notInRooms("resume_fnc"); }
  void operator()(const soundoff&) { notInRooms("soundoff"); }
  void operator()(const soundon&) { notInRooms("soundon"); }
  void operator()(const musicoff&) { notInRooms("musicoff"); }
  void operator()(const musicon&) { notInRooms("musicon"); }
  void operator()(const PlaySound& h) { sound(h.sound); }
  void operator()(const ft_det&) { notInRooms("ft_det"); }
  void operator()(const ft_get&) { notInRooms("ft_get"); }
  void operator()(const ft_set&) { notInRooms("ft_set"); }
  void operator()(const ft_bet&) { notInRooms("ft_bet"); }
  void operator()(const ft_oet&) { notInRooms("ft_oet"); }
  void operator()(const ft_yes&) { notInRooms("ft_yes"); }
  void operator()(const ft_no&) { notInRooms("ft_no"); }
  void operator()(const ft_ret&) { notInRooms("ft_ret"); }
  void operator()(const showwt_fnc&) { notInRooms("showwt_fnc"); }
  void operator()(const watchnow_fnc&) { notInRooms("watchnow_fnc"); }
  void operator()(const watchlater_fnc&) { notInRooms("watchlater_fnc"); }
  void operator()(const showHint_fnc&) { notInRooms("showHint_fnc"); }
  void operator()(const watchvideo_fnc&) { notInRooms("watchvideo_fnc"); }
  void operator()(const ratenow_fnc&) { notInRooms("ratenow_fnc"); }
  void operator()(const rate_fnc&) { notInRooms("rate_fnc"); }
  void operator()(const endGame1_fnc&) { notInRooms("endGame1_fnc"); }
  void operator()(const endGame2_fnc&) { notInRooms("endGame2_fnc"); }

  // --- entry rules ---
  void operator()(const HideIf& r) {
    flag(r.flag);
    // An item's button may be named here as well as an object of the state. ActiveIf below accepts
    // objects of the state only.
    objectOrItem(r.object);
  }
  void operator()(const ShowIf& r) {
    flag(r.flag);
    objectOrItem(r.object);
  }
  void operator()(const StartUp&) { problem("start-up belongs to scene 1"); }
  void operator()(const ActiveIf& r) {
    flag(r.flag);
    object(r.object);
  }
  void operator()(const LockOverlays&) { notInRooms("LockOverlays"); }
  void operator()(const ShowSwitch&) { notInRooms("ShowSwitch"); }
  void operator()(const TutorialEntry&) { notInRooms("TutorialEntry"); }
  void operator()(const PromoScreen&) { notInRooms("PromoScreen"); }
  // Both halves of the test matter: the number must be the entry scene's, and the state must be a
  // scene, not a close-up that happens to carry that number.
  void operator()(const RoomEntry&) {
    if (number_ != range_->firstScene || !inScene_)
      problem("the room-entry routine belongs to the entry scene");
  }
  void operator()(const SetNumber& r) { roomValue(r.name); }
  void operator()(const EmptyList& r) { roomValue(r.name); }
  void operator()(const EnterStateIf& r) {
    flag(r.flag);
    // clip_ is null while a scene's or close-up's own rules are read, so this rule is accepted
    // only inside a clip that has the state it moves on to.
    if (!clip_ || !clip_->state(r.state)) problem("no clip state " + std::to_string(r.state));
  }
  void operator()(const ScatterTiles& r) {
    for (int k = 1; k <= TileBoard::kTiles; ++k)
      object(names::numbered(r.tiles, k));
  }

 private:
  // A way back sits in the strip along the top with the room's other controls; everything else
  // a player taps lies in the view, clear of the strip and of the inventory bar.
  void placed(const ObjectDef& def) {
    const bool back = def.tap && (std::holds_alternative<goBack_fnc>(def.tap->call) ||
                                  std::holds_alternative<goBack_fnc2>(def.tap->call) ||
                                  std::holds_alternative<goBack_fnc3>(def.tap->call));
    if (def.at.within(back ? layout::kTopBar : layout::kCloseUp)) return;
    problem(std::string("lies outside ") + (back ? "the top strip" : "the view"));
  }

  // The text is put together from the members at the time of the call, so where_ and name_ must be
  // set first. An empty name_ drops the object part, which is how problems of a whole state or its
  // entry rules read.
  void problem(const std::string& text) {
    problems_.push_back("room " + std::string(room_.code) + ", " + where_ +
                        (name_.empty() ? "" : ", " + name_) + ": " + text);
  }
  void notInRooms(std::string_view what) { problem(std::string(what) + " belongs to the menus"); }
  void sound(std::string_view name) {
    // An empty name stands for no sound and passes.
    if (!name.empty() && SoundBank::find(name) < 0) problem("no sound snd" + std::string(name));
  }
  void flag(std::string_view name) {
    if (!flags_.count(std::string(name)))
      problem("flag " + std::string(name) + " is not the room's");
  }
  void item(std::string_view name) {
    if (!items_.count(std::string(name))) problem("no item " + std::string(name));
  }
  // An item applied in a close-up: selecting one with a close-up of its own would open that
  // instead of applying it.
  void plainItem(std::string_view name) {
    item(name);
    if (closeUpItems_.count(std::string(name))) {
      problem("uses " + std::string(name) + ", which opens a close-up of its own when selected");
    }
  }
  // A key needs three things: the item, its used flag and its selected flag. The selected flag
  // comes with the item in the constructor, so the used flag is the one a room has to list.
  void key(std::string_view name) {
    item(name);
    flag(names::used(name, room_.code));
    flag(names::selected(name, room_.code));
  }
  void scene(int number) {
    if (!inScene_) return;  // close-ups never move the scene
    // Filed under the scene that hosts the object, also when the button sits in a clip. Recorded
    // before the lookup, which is harmless for a missing scene: it has no targets of its own.
    targets_[number_].push_back(number);
    if (!scenes_.count(number)) problem("no scene " + std::to_string(number) + " in the room");
  }
  void object(std::string_view name) {
    // Only the state being read counts. Inside a clip that is the clip state alone, not the scene
    // around it.
    if (!objects_.count(std::string(name))) problem("no object " + std::string(name) + " here");
  }
  // An arrow key shows its way on the display beside it: it must be drawn pointing one.
  void arrowKey() {
    object(names::arrowDisplay(room_.code));
    if (!arrowWay(look_)) problem("drawn as " + std::string(look_) + ", which points no way");
  }
  // A visibility rule may take an item's button out of the bar or put it in: the bar is on
  // every view.
  void objectOrItem(std::string_view name) {
    // Both conditions are needed: a button that carries another room's code, or an item this room
    // lacks, falls through to the object lookup and is reported there.
    const bool button =
        names::roomCode(name) == room_.code && items_.count(std::string(names::buttonItem(name)));
    if (!button) object(name);
  }
  std::string hotspotItem() const { return std::string(names::hotspotItem(name_)); }
  void openSound() { sound("Open" + std::string(names::thing(name_))); }
  // What a passed check builds: its solved flag, its sound, the item it hides, its scene.
  void success(std::string_view kind, std::string_view s, std::string_view hide, int to) {
    readable();
    flag(names::solved(kind, room_.code));
    sound(s);
    if (!hide.empty()) item(hide);
    scene(to);
  }
  // A lock's solution is read by the clue check: one it cannot read no clue can give away.
  void readable() {
    // binding_ must be the handler being visited. checkContents sets it just before std::visit,
    // for tap and down alike.
    if (!binding_ || !solutionText(*binding_)) problem("a lock whose solution cannot be read");
  }
  void widgets(std::string_view kind, std::size_t count) {
    for (std::size_t k = 1; k <= count; ++k)
      object(names::widget(room_.code, kind, static_cast<int>(k)));
  }
  void texts(std::string_view field, std::size_t count, std::string_view room) {
    for (std::size_t k = 1; k <= count; ++k)
      object(names::widgetText(field, static_cast<int>(k), room));
  }
  void wheelField(const wheels::TextWheel& wheel, std::string_view room) {
    // The wheel's number comes from its button's name: a button with 3 at numberAt turns the third
    // text of that field.
    const std::string field =
        names::widgetText(wheel.field, names::digitAt(name_, wheel.numberAt), room);
    object(field);
    // The cycle is noted rather than compared at once, so that checkWanted can match it whatever
    // the order of wheels and check. A second button for the same field replaces the entry instead
    // of adding to it.
    canShow_[field].assign(wheel.cycle.begin(), wheel.cycle.end());
  }
  // A check's solution is only reached if each place's wheel or cell can come to show it.
  void wheelsCanShow(std::string_view field, const std::vector<std::string_view>& solution) {
    // Place 0 is widget 1. On letter wheels with the six-letter cycle, "MAC" asks widget 3 for
    // "C", which kLetters6 does not hold, so it ends up as a solution that cannot be reached.
    for (std::size_t place = 0; place < solution.size(); ++place)
      wants(names::widgetText(field, static_cast<int>(place) + 1, room_.code), solution[place]);
  }
  void wants(std::string widget, std::string_view value) {
    // The check's name is stored along, because name_ will have moved on to other objects by the
    // time the value is compared.
    wanted_.push_back({name_, std::move(widget), std::string(value)});
  }
  // Run once the whole state is read, as a check may stand before the wheels it reads.
  void checkWanted() {
    for (const Wanted& w : wanted_) {
      // Puts the check's name back so that problem() names the check and not the last object read.
      name_ = w.check;
      const auto shows = canShow_.find(w.widget);
      if (shows == canShow_.end()) {
        problem("nothing here turns " + w.widget);
      } else if (std::find(shows->second.begin(), shows->second.end(), w.value) ==
                 shows->second.end()) {
        problem("solution cannot be reached: " + w.widget + " never shows \"" + w.value + "\"");
      }
    }
    // The entry rules run next and belong to no object, so the name must be gone before they
    // report.
    name_.clear();
  }
  // Each digit of a solution is a number of taps, so none may exceed what the widget can show.
  void digitsAtMost(std::string_view solution, unsigned most, std::string_view what) {
    for (std::size_t place = 0; place < solution.size(); ++place) {
      const int d = names::digitAt(solution, place);
      // digitAt gives a negative number for a character that is no digit, and testing the sign
      // first keeps it out of the unsigned comparison. With most at 4, "1405" passes three places
      // and is reported at place 4.
      if (d >= 0 && static_cast<unsigned>(d) <= most) continue;
      problem(
          "solution \"" + std::string(solution) + "\" cannot be reached: place " +
          std::to_string(place + 1) + " is " +
          (d < 0 ? "not a digit" : "more than " + std::to_string(most) + " " + std::string(what)));
    }
  }
  void stepsSet(unsigned steps) {
    if (steps == 0) problem("a widget needs at least one step");
  }
  void roomValue(std::string_view name) {
    const std::string suffix = "_" + std::string(room_.code);
    // A name that is nothing but the suffix is refused too: in room 04, "_04" fails and "a_04"
    // passes.
    if (name.size() <= suffix.size() || !name.ends_with(suffix))
      problem("value " + std::string(name) + " is not the room's");
  }
  void pickUp() {
    item(hotspotItem());
    flag(names::pickedUp(hotspotItem(), room_.code));
    drawnAsItem();
  }
  // An item lying where it is taken looks as it will in the bar.
  void drawnAsItem() {
    const std::string item = hotspotItem();
    // No look means there is nothing to compare. An unknown item has been reported by the caller's
    // item() already, so it is not reported a second time here.
    if (look_.empty() || !items_.count(item) || look_ == item) return;
    problem("drawn as " + std::string(look_) + ", not as its item " + item);
  }
  void use(std::string_view s, bool setsUsed) {
    sound(s);
    item(hotspotItem());
    if (setsUsed) flag(names::used(hotspotItem(), room_.code));
  }

  void checkItems() {
    for (const ItemDef& item : room_.items) {
      // Slots count from 1 to kSlotCount, both included.
      if (item.slot < 1 || item.slot > kSlotCount)
        problem("item " + std::string(item.name) + " has no slot");
      if (!item.closeUp) continue;
      // The item holds no number of its close-up. The two are tied by the label alone, which must
      // equal the built one exactly.
      const std::string label = names::closeUpLabel(item.name, room_.code);
      const bool found = std::any_of(room_.closeUps.begin(), room_.closeUps.end(),
                                     [&](const StateDef& s) { return s.label == label; });
      if (!found) problem("no close-up labelled " + label);
    }
  }

  // Sets what the overloads rely on for the whole state: where_, number_ and inScene_. They stay
  // as they are while the state's clips are read, so a button in a clip is judged by the number of
  // its host.
  void checkState(const StateDef& state, const std::string& where, bool inScene) {
    where_ = where;
    inScene_ = inScene;
    number_ = state.number;
    name_.clear();
    const int first = inScene ? range_->firstScene : range_->firstCloseUp;
    const int last = inScene ? range_->lastScene : range_->lastCloseUp;
    if (state.number < first || state.number > last) problem("outside the room's range");
    // Two booleans compared: an entry scene without a label gives true == true, and any other
    // scene with a label gives false == false. Both are reported, and the two good cases differ.
    if (inScene && (state.number == first) == state.label.empty()) {
      problem("only the entry scene carries the room's label");
    }
    // A missing label was reported above, so only a label that is present is compared with the
    // room's letter.
    if (inScene && state.number == first && !state.label.empty() &&
        state.label != roomLetter(room_.code)) {
      problem("the entry scene carries " + std::string(state.label) + ", not the room's letter " +
              std::string(roomLetter(room_.code)));
    }
    // checkContents leaves clip_ on the last clip it entered, so it is reset before the next scene
    // or close-up.
    clip_ = nullptr;
    checkContents(state);
  }

  // The objects, bindings and entry rules of a state, then those of every clip it hosts.
  void checkContents(const StateDef& state) {
    // These three describe one state only. Leftovers from the state before would let a missing
    // widget pass or report a check that is not here.
    objects_.clear();
    canShow_.clear();
    wanted_.clear();
    // All names are collected before any handler is visited, since a handler may name an object
    // that stands later in the list.
    for (const ObjectDef& def : state.objects)
      objects_.insert(std::string(def.name));
    const std::string prefix = "s" + std::string(room_.code) + "_";
    for (const ObjectDef& def : state.objects) {
      name_ = std::string(def.name);
      look_ = def.look;
      // The tile boards name their tiles in their own way.
      const bool tile = def.tap && std::holds_alternative<TileTurn>(def.tap->call);
      // rfind with position 0 is a test for the beginning of the name. Text fields are let off as
      // well, because their names end with the room code instead of starting with it.
      if (name_.rfind(prefix, 0) != 0 && name_.find("txt") == std::string::npos && !tile) {
        problem("not named after the room");
      }
      // Tap and down are visited separately, and an object may have either, both or neither.
      for (const auto* binding : {&def.tap, &def.down}) {
        binding_ = binding->get();
        if (*binding) std::visit(*this, (*binding)->call);
      }
      // Position matters only for objects that react to the player; plain pictures may lie
      // anywhere.
      if (def.tap || def.down) placed(def);
    }
    checkWanted();
    for (const Bound<EntryRule>& rule : state.entry)
      std::visit(*this, rule->rule);
    // Clips come last because the recursion overwrites objects_, canShow_, wanted_ and clip_. Work
    // on the outer state's own names has to stay above this loop.
    const std::string host = where_;
    for (const ObjectDef& def : state.objects) {
      if (!def.clip) continue;
      // Clip states are numbered from 1, and a number without a state yields null and is skipped.
      for (int n = 1; n <= def.clip->stateCount(); ++n) {
        const StateDef* inner = def.clip->state(n);
        if (!inner) continue;
        where_ = host + ", clip " + std::string(def.name) + " state " + std::to_string(n);
        clip_ = def.clip;
        // Recurses, so clips within clips are read too, with where_ growing by one part at each
        // level.
        checkContents(*inner);
      }
    }
    // Restored for the caller, which may go on to name its own next clip.
    where_ = host;
  }

  void checkReachable() {
    where_ = "route";
    name_.clear();
    // The entry scene counts as reached from the start. Marking a scene in seen before it is
    // queued makes loops end: with 1 to 2 and 2 back to 1, each is handled once.
    std::set<int> seen{range_->firstScene};
    std::vector<int> todo{range_->firstScene};
    while (!todo.empty()) {
      const int at = todo.back();
      todo.pop_back();
      for (int next : targets_[at]) {
        if (seen.insert(next).second) todo.push_back(next);
      }
    }
    for (const auto& [number, scene] : scenes_) {
      // Reached means that some handler leads there; whether its flags can ever be set is not
      // worked out.
      if (!seen.count(number)) problem("scene " + std::to_string(number) + " cannot be reached");
    }
    if (!exits_) problem("the room has no exit");
  }

  // Every clue gives away its lock's solution, and is shown somewhere in the room.
  void checkClues() {
    where_ = "clues";
    const std::map<std::string, std::string> locks = roomLocks(room_);
    for (const Clue& clue : room_.clues) {
      name_ = std::string(clue.lock);
      auto lock = locks.find(name_);
      // A clue whose lock is unknown has no solution to compare, but its place is still checked
      // below.
      if (lock == locks.end()) {
        problem("a clue for a lock the room does not have");
      } else if (lock->second != clue.reads) {
        problem("the clue reads " + std::string(clue.reads) + " but the lock wants " +
                lock->second);
      }
      const auto& states = clue.scene ? room_.scenes : room_.closeUps;
      // A clue names a scene or a close-up: a scene number of 0 means the close-up number counts.
      const int number = clue.scene ? clue.scene : clue.closeUp;
      if (std::none_of(states.begin(), states.end(),
                       [&](const StateDef& state) { return state.number == number; })) {
        problem("the clue's scene or close-up is not the room's");
      }
    }
    name_.clear();
  }

  // Every hint step names what the room has: its flags, its items, and a tap on one of its
  // objects or item buttons; a step on a lock needs the lock's wheels read for its finest hint.
  void checkRoute() {
    where_ = "hints";
    // The handlers are pointers into the room's data, valid while the room is. Null marks an
    // object without a tap, for which the lock test below is skipped.
    std::map<std::string, const Handler*> objects;
    forEachObject(room_, [&](const ObjectDef& def) {
      objects[std::string(def.name)] = def.tap ? &*def.tap : nullptr;
    });
    // Item buttons stand in the bar and not among the objects of a state, so they are added here
    // for steps that tap one.
    for (const std::string& item : items_)
      objects[names::itemButton(room_.code, item)] = nullptr;
    for (const HintStep& step : room_.route) {
      name_ = std::string(step.tap);
      auto tapped = objects.find(name_);
      if (tapped == objects.end()) {
        problem("a hint step taps an object the room does not have");
      } else if (tapped->second && solutionText(*tapped->second) && !readsWheels(*tapped->second)) {
        problem("a hint step on a lock whose wheels the hints cannot read");
      }
      // The item is optional in a step, the nudge is not.
      if (!step.item.empty()) item(step.item);
      for (std::string_view f : step.flags)
        flag(f);
      for (std::string_view held : step.held)
        item(held);
      if (step.nudge.empty()) problem("a hint step without a nudge");
    }
    name_.clear();
  }

  const Room& room_;
  // Null for a room code without a range; run() returns before it is used.
  const RoomRange* range_;
  // items_, closeUpItems_ and flags_ hold for the whole room, objects_ for the state being read.
  std::set<std::string> items_, closeUpItems_, flags_, objects_;
  const Handler* binding_ = nullptr;  // the binding being checked
  // A value a check wants a wheel or cell to show, and what each can show, in this state.
  struct Wanted {
    std::string check, widget, value;
  };
  std::vector<Wanted> wanted_;
  // Widget name to the values it can show. checkWanted reports a name without an entry as a widget
  // nothing here turns.
  std::map<std::string, std::vector<std::string>> canShow_;
  std::string_view look_;  // the object being checked
  std::map<int, const StateDef*> scenes_;
  // Scene number to the scenes its handlers may lead to, repeats included.
  std::map<int, std::vector<int>> targets_;
  std::vector<std::string> problems_;
  std::string where_, name_;
  const ClipDef* clip_ = nullptr;  // the clip whose state is checked; null: a scene or close-up
  int number_ = 0;
  bool inScene_ = true;
  bool exits_ = false;
};

}  // namespace

// The Checker keeps a reference to the room and pointers into it, but lives only for this call;
// the problems returned are strings of their own.
std::vector<std::string> checkRoom(const Room& room) {
  return Checker(room).run();
}

std::vector<std::string> locksWithoutClue(const Room& room) {
  std::vector<std::string> missing;
  for (const auto& [lock, solution] : roomLocks(room)) {
    // Matched by the lock's name alone; whether the clue reads the right solution is up to
    // checkClues. The init capture is there because not every compiler lets a lambda capture a
    // structured binding directly.
    const bool clued = std::any_of(room.clues.begin(), room.clues.end(),
                                   [&lock = lock](const Clue& clue) { return clue.lock == lock; });
    if (!clued) missing.push_back(lock);
  }
  // In alphabetical order, as the locks come out of a std::map.
  return missing;
}
