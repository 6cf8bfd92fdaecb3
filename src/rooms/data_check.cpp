#include "rooms/data_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

#include "rooms/room_ranges.h"
#include "shell/names.h"
#include "shell/sound_bank.h"

namespace {

// Walks one room and collects what does not hold together.
class Checker {
 public:
  explicit Checker(const Room& room) : room_(room), range_(roomRange(room.code)) {
    for (const ItemDef& item : room.items) {
      items_.insert(std::string(item.name));
      flags_.insert(names::selected(item.name, room.code));
    }
    for (std::string_view flag : room.flags)
      flags_.insert(std::string(flag));
    for (const StateDef& scene : room.scenes)
      scenes_[scene.number] = &scene;
  }

  std::vector<std::string> run() {
    if (!range_) return {"room " + std::string(room_.code) + ": no such room"};
    checkItems();
    for (const StateDef& scene : room_.scenes)
      checkState(scene, "scene " + std::to_string(scene.number), true);
    for (const StateDef& state : room_.closeUps)
      checkState(state, "close-up " + std::to_string(state.number), false);
    checkReachable();
    return problems_;
  }

  // --- what each handler needs to exist ---
  void operator()(const GoToNo_fnc& h) {
    sound(h.sound);
    scene(h.scene);
  }
  void operator()(const GoToLa_fnc& h) { sound(h.sound); }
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
  void operator()(const CloseDC_fnc& h) {
    sound("Close" + std::string(names::thing(name_)));
    scene(h.scene);
  }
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
  void operator()(const gotomm_fnc&) {}
  void operator()(const hitItem_fnc1&) {}
  void operator()(const hitItem_fnc2&) {}
  void operator()(const getItem_fnc&) {
    pickUp();
    scene(number_ + 1);
  }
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
  void operator()(const useItem_fnc3& h) {
    use(h.sound, false);
    scene(number_ + 1);
  }
  void operator()(const useItem_fncb2& h) {
    use(h.sound, true);
    object(names::mask(room_.code, hotspotItem()));
    object(names::roomObject(room_.code, h.object));
  }
  void operator()(const close1&) {}
  void operator()(const CloseUpUse& h) {
    if (!h.needs.empty()) item(h.needs);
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
  }
  void operator()(const CloseUpStep& h) { sound(h.sound); }
  void operator()(const CloseUpChange& h) {
    sound(h.sound);
    item(h.examined);
    item(h.becomes);
  }
  void operator()(const CloseUpKey& h) {
    sound(h.sound);
    key(h.key);
  }
  void operator()(const f04_obag&) { flag("icode_04"); }
  void operator()(const f10_omobile&) {
    flag("mobile_test_10");
    item("mobile");
    item("mobile2");
  }
  void operator()(const f10_obear&) { flag("mobile_test_10"); }
  void operator()(const f10_gomobile&) {}
  void operator()(const endLevel_fnc&) { exits_ = true; }

  // --- entry rules ---
  void operator()(const HideIf& r) {
    flag(r.flag);
    object(r.object);
  }
  void operator()(const ShowIf& r) {
    flag(r.flag);
    object(r.object);
  }
  void operator()(const StartUp&) { problem("start-up belongs to scene 1"); }
  void operator()(const RoomEntry&) {
    if (number_ != range_->firstScene || !inScene_)
      problem("the room-entry routine belongs to the entry scene");
  }

 private:
  void problem(const std::string& text) {
    problems_.push_back("room " + std::string(room_.code) + ", " + where_ +
                        (name_.empty() ? "" : ", " + name_) + ": " + text);
  }
  void sound(std::string_view name) {
    if (!name.empty() && SoundBank::find(name) < 0) problem("no sound snd" + std::string(name));
  }
  void flag(std::string_view name) {
    if (!flags_.count(std::string(name)))
      problem("flag " + std::string(name) + " is not the room's");
  }
  void item(std::string_view name) {
    if (!items_.count(std::string(name))) problem("no item " + std::string(name));
  }
  void key(std::string_view name) {
    item(name);
    flag(names::used(name, room_.code));
    flag(names::selected(name, room_.code));
  }
  void scene(int number) {
    if (!inScene_) return;  // close-ups never move the scene
    targets_[number_].push_back(number);
    if (!scenes_.count(number)) problem("no scene " + std::to_string(number) + " in the room");
  }
  void object(std::string_view name) {
    if (!objects_.count(std::string(name))) problem("no object " + std::string(name) + " here");
  }
  std::string hotspotItem() const { return std::string(names::hotspotItem(name_)); }
  void openSound() { sound("Open" + std::string(names::thing(name_))); }
  void pickUp() {
    item(hotspotItem());
    flag(names::pickedUp(hotspotItem(), room_.code));
  }
  void use(std::string_view s, bool setsUsed) {
    sound(s);
    item(hotspotItem());
    if (setsUsed) flag(names::used(hotspotItem(), room_.code));
  }

  void checkItems() {
    for (const ItemDef& item : room_.items) {
      if (item.slot < 1 || item.slot > kSlotCount)
        problem("item " + std::string(item.name) + " has no slot");
      if (!item.closeUp) continue;
      const std::string label = names::closeUpLabel(item.name, room_.code);
      const bool found = std::any_of(room_.closeUps.begin(), room_.closeUps.end(),
                                     [&](const StateDef& s) { return s.label == label; });
      if (!found) problem("no close-up labelled " + label);
    }
  }

  void checkState(const StateDef& state, const std::string& where, bool inScene) {
    where_ = where;
    inScene_ = inScene;
    number_ = state.number;
    name_.clear();
    const int first = inScene ? range_->firstScene : range_->firstCloseUp;
    const int last = inScene ? range_->lastScene : range_->lastCloseUp;
    if (state.number < first || state.number > last) problem("outside the room's range");
    if (inScene && (state.number == first) == state.label.empty()) {
      problem("only the entry scene carries the room's label");
    }
    objects_.clear();
    for (const ObjectDef& def : state.objects)
      objects_.insert(std::string(def.name));
    const std::string prefix = "s" + std::string(room_.code) + "_";
    for (const ObjectDef& def : state.objects) {
      name_ = std::string(def.name);
      if (name_.rfind(prefix, 0) != 0 && name_.find("txt") == std::string::npos) {
        problem("not named after the room");
      }
      for (const auto* binding : {&def.tap, &def.down}) {
        if (*binding) std::visit(*this, (*binding)->call);
      }
    }
    name_.clear();
    for (const EntryRule& rule : state.entry)
      std::visit(*this, rule.rule);
  }

  void checkReachable() {
    where_ = "route";
    name_.clear();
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
      if (!seen.count(number)) problem("scene " + std::to_string(number) + " cannot be reached");
    }
    if (!exits_) problem("the room has no exit");
  }

  const Room& room_;
  const RoomRange* range_;
  std::set<std::string> items_, flags_, objects_;
  std::map<int, const StateDef*> scenes_;
  std::map<int, std::vector<int>> targets_;
  std::vector<std::string> problems_;
  std::string where_, name_;
  int number_ = 0;
  bool inScene_ = true;
  bool exits_ = false;
};

}  // namespace

std::vector<std::string> checkRoom(const Room& room) {
  return Checker(room).run();
}
