/*
 * Finds the words spoken for views, bar items and objects on the stage. Written words come first,
 * from the room's tables and then the menu's; an object without them is named from its handler's
 * type, with its present reading taken from the stage or the game state. Room codes and widget
 * numbers are read out of object names, so those names must keep their pattern. Where nothing
 * fits, the result is the object's own text, which may be empty.
 */
#include "game/spoken_names.h"

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "content/colours.h"
#include "game/ways.h"
#include "progress/menu_looks.h"
#include "progress/menu_words.h"
#include "puzzles/solution_text.h"
#include "rooms/room_ranges.h"
#include "shell/game_stage.h"
#include "shell/names.h"
#include "shell/stage_tree.h"

namespace {

// Changes plain a to z only; a text that starts with anything else comes back as it was.
std::string capitalised(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 32);
  return out;
}

// The widget number k at the end of a widget's name: s07_ang2 is dial 2.
int trailingNumber(std::string_view name) {
  // This is where the trailing digits start: in s07_ang2 the last non-digit is at 6, so the number
  // is read from 7. For a name all of digits, npos + 1 wraps to 0.
  const std::size_t digits = name.find_last_not_of("0123456789") + 1;
  return names::numberFrom(name, digits);
}

// A negative number leaves the kind alone, as in "Wheel" for "Wheel 2".
std::string numbered(std::string_view kind, std::string_view name) {
  const int k = trailingNumber(name);
  return k < 0 ? std::string(kind) : std::string(kind) + " " + std::to_string(k);
}

// The symbols of the symbol wheels, in the order of their values, with the colour each keeps.
constexpr std::string_view kSymbols[] = {"gold star",      "pale blue moon", "red heart",
                                         "green triangle", "orange circle",  "violet cross"};

std::string colourName(std::uint32_t colour) {
  struct Named {
    std::uint32_t colour;
    std::string_view name;
  };
  constexpr Named kNames[] = {{colRed, "red"},   {colPink, "pink"},     {colPink2, "purple"},
                              {colBlue, "blue"}, {colYellow, "yellow"}, {colGreen, "green"},
                              {colCyan, "cyan"}, {colWhite, "white"}};
  for (const Named& named : kNames) {
    // Only the low 24 bits are compared, so anything above the red, green and blue bytes makes no
    // difference.
    if (named.colour == (colour & 0xFFFFFF)) return std::string(named.name);
  }
  return "no colour";
}

// A dial's hand read as a clock face (the clock hands' steps of 30 degrees) or as a compass.
std::string clockReading(double rotation) {
  // 90 degrees gives 3 o'clock. A remainder of 0 must read as 12, and a negative one counts back
  // from it: -30 gives -1, then 11.
  int hour = static_cast<int>(std::lround(rotation / 30)) % 12;
  if (hour <= 0) hour += 12;
  return "pointing at " + std::to_string(hour) + " o'clock";
}
std::string compassReading(double rotation) {
  constexpr std::string_view kWays[] = {"up",   "up and right",  "right", "down and right",
                                        "down", "down and left", "left",  "up and left"};
  // Eighths run clockwise from up, and a negative remainder is brought back into the table's
  // range: -90 gives -2, then 6, "left".
  int eighth = static_cast<int>(std::lround(rotation / 45)) % 8;
  if (eighth < 0) eighth += 8;
  return "pointing " + std::string(kWays[eighth]);
}

template <class T, class... Of>
inline constexpr bool isAnyOf = (std::is_same_v<T, Of> || ...);

// How many taps a stepped widget has taken from its start: what the clues count.
int tapsFrom(double value, int start, unsigned steps, int end) {
  // The step is negative when the end lies below the start: from 100 to 40 in 3 steps it is -20,
  // so a value of 60 is 2 taps. No steps counts as one, to avoid dividing by zero.
  const double step = (end - start) / static_cast<double>(steps ? steps : 1);
  // Rounding absorbs positions that fall between whole pixels; a widget whose start and end are
  // equal has always taken 0 taps.
  return step == 0 ? 0 : static_cast<int>(std::lround((value - start) / step));
}

}  // namespace

// Decided by the handler's type alone, without looking at the stage, so true does not promise that
// Speaker::name finds a text: a way to a view without words still comes out empty.
bool namesItself(const Handler& handler) {
  return std::visit(
      [](const auto& call) {
        using Call = std::decay_t<decltype(call)>;
        return isAnyOf<Call, GoToNo_fnc, GoToLa_fnc, GoToCo1_fnc, GoToCo2_fnc, GoToCo3_fnc,
                       goBack_fnc, goBack_fnc2, goBack_fnc3, getItem_fnc, getItem_fnc4, CloseUpTake,
                       hitItem_fnc1, hitItem_fnc2, close1, endLevel_fnc, LockBtn_fnc, LockBtn_fnc04,
                       charBtn_fnc1, charBtn_fnc2, romBtn_fnc, SymBtn_fnc, colBtn_fnc1, angBtn_fnc2,
                       indBtn_fnc1, sizBtn_fnc, lvlBtn_fnc, drkBtn_fnc2, DialPairTurn, TileTurn> ||
               isLockCheck<Call>;
      },
      handler.call);
}

// Makes a view's first sentence fit after "Go to": "The kitchen. A tap drips." becomes "the
// kitchen".
std::string viewTitle(std::string_view says) {
  std::string_view first = says.substr(0, says.find(". "));
  // Needed when the text is a single sentence, since the cut at ". " then leaves its full stop in
  // place.
  if (!first.empty() && first.back() == '.') first.remove_suffix(1);
  std::string title(first);
  for (std::string_view article : {"The ", "A ", "An "}) {
    // Only a leading article loses its capital, so a title that opens with a name keeps it.
    if (title.starts_with(article)) {
      title[0] = static_cast<char>(title[0] + 32);
      break;
    }
  }
  return title;
}

// Points into the room's own words, so nothing is copied; null for a code that none of the rooms
// has.
const Words* Speaker::roomWords(std::string_view code) const {
  for (const Room* room : rooms) {
    if (room->code == code) return &room->words;
  }
  return nullptr;
}

namespace {

// The room whose range holds scene `scene`, or close-up state `closeUp` when not 0.
std::string_view roomAt(int scene, int closeUp) {
  for (const RoomRange& range : kRoomRanges) {
    // A close-up decides by itself and the scene is then ignored. Both ends of a range belong to
    // it.
    if (closeUp ? closeUp >= range.firstCloseUp && closeUp <= range.lastCloseUp
                : scene >= range.firstScene && scene <= range.lastScene) {
      return range.code;
    }
  }
  // An empty code means no room, which callers take as the sign to turn to the menu's words or to
  // give up.
  return {};
}

}  // namespace

const ViewWords* Speaker::view(int scene, int closeUp) const {
  const Words* words = roomWords(roomAt(scene, closeUp));
  // A close-up has no menu words to fall back on, so outside the rooms it gives null, while a
  // scene goes on to the menu's table.
  if (closeUp) return words ? words->closeUp(closeUp) : nullptr;
  if (!words) words = &menuWords();
  return words->scene(scene);
}

const ViewWords* Speaker::view() const {
  const int closeUp = stage.closeUpShown() ? stage.closeUpState() : 0;
  return view(stage.scene(), closeUp);
}

const ObjectWords* Speaker::written(const DisplayObject& object) const {
  const int closeUp = stage.closeUpShown() ? stage.closeUpState() : 0;
  const std::string_view code = names::roomCode(object.name);
  // The code in the object's name wins over the scene's room, so an object keeps its own room's
  // words wherever it is shown. The object's state and the game state go along, so the words may
  // differ as play moves on.
  if (const Words* words = roomWords(code.empty() ? roomAt(stage.scene(), 0) : code)) {
    if (const ObjectWords* found =
            words->object(object.name, stage.scene(), closeUp, object.state, stage.state()))
      return found;
  }
  return menuWords().object(object.name, stage.scene(), 0, object.state, stage.state());
}

// Tells whether the item behind a pick-up object has been taken, by its picked-up flag. An object
// with any other kind of tap handler gives false.
bool Speaker::takenAlready(const DisplayObject& object) const {
  const Handler* handler = object.onTap;
  if (!handler || !(std::holds_alternative<getItem_fnc>(handler->call) ||
                    std::holds_alternative<getItem_fnc4>(handler->call) ||
                    std::holds_alternative<CloseUpTake>(handler->call))) {
    return false;
  }
  const std::size_t at = object.name.find("_get");
  if (at == std::string::npos) return false;
  // The item's name is all that follows "_get": a name ending in _getkey gives "key".
  const std::string_view item = std::string_view(object.name).substr(at + 4);
  return stage.state().flag(names::pickedUp(item, names::roomCode(object.name)));
}

std::string Speaker::itemCalled(const DisplayObject& button) const {
  const std::string_view code = names::roomCode(button.name);
  // Skips a four-character prefix such as s07_. The name must have at least four characters, or
  // substr throws.
  const std::string_view item = std::string_view(button.name).substr(4);
  const Words* words = roomWords(code);
  const ItemWords* said = words ? words->item(item) : nullptr;
  if (!said) return {};
  for (const RoomItem& held : stage.content().items) {
    // The later wording needs all three: the item defines a flag for it, the words have a text for
    // it, and the flag is set. Otherwise the first wording stands.
    if (held.room == code && held.item.name == item && !held.item.after.flag.empty() &&
        !said->after.empty() && stage.state().flag(std::string(held.item.after.flag))) {
      return capitalised(said->after);
    }
  }
  return capitalised(said->says);
}

std::string Speaker::itemName(const DisplayObject& button) const {
  std::string name = itemCalled(button);
  const std::string_view code = names::roomCode(button.name);
  const std::string_view item = std::string_view(button.name).substr(4);
  // An unnamed item stays empty rather than becoming ", selected", so that name() can still fall
  // back on the object's text.
  if (!name.empty() && stage.state().flag(names::selected(item, code))) name += ", selected";
  return name;
}

std::string Speaker::name(const DisplayObject& object) const {
  // Written words override everything below, even for widgets, whose reading is then not spoken
  // unless the words carry it.
  if (const ObjectWords* words = written(object)) return std::string(words->says);
  // A level not open yet lies under its lock, which takes the taps.
  if (object.look == look::kLock) return "Level " + object.text + ", locked";
  // Some widgets answer on touch down instead of tap; the tap handler wins where both are set.
  const Handler* handler = object.onTap ? object.onTap : object.onDown;
  if (!handler) return object.text;
  const std::string_view code = names::roomCode(object.name);
  // A wheel's reading is the text of another object, found by the same trailing number and room
  // code; it is empty when that object is not there.
  auto value = [&](std::string_view field) {
    const DisplayObject* shown =
        stage.object(names::widgetText(field, trailingNumber(object.name), code));
    return shown ? shown->text : std::string();
  };
  // A button that says where it leads (the menus') is named by its text.
  auto way = [&]() -> std::string {
    if (!object.text.empty()) return object.text;
    const Place from{stage.scene(), stage.closeUpShown() ? stage.closeUpState() : 0};
    // Works out where the tap would lead without making it, then names the place by its view's
    // title; a target without words gives an empty name.
    const std::optional<Place> to = wayOf(stage, object.name, *handler, from, code, 0);
    const ViewWords* there = to ? view(to->scene, to->closeUp) : nullptr;
    return there ? "Go to " + viewTitle(there->says) : std::string();
  };
  auto take = [&]() -> std::string {
    const Words* words = roomWords(code);
    const std::size_t at = object.name.find("_get");
    const ItemWords* item = words && at != std::string::npos
                                ? words->item(std::string_view(object.name).substr(at + 4))
                                : nullptr;
    return item ? "Take the " + std::string(item->says) : std::string();
  };
  // A case for the exact type is preferred to the const auto& one at the end, so a handler type
  // without a case still compiles and is treated there as a possible lock.
  const std::string named = std::visit(
      Overloaded{
          [&](const GoToNo_fnc&) { return way(); },
          [&](const GoToLa_fnc&) { return way(); },
          [&](const GoToCo1_fnc&) { return way(); },
          [&](const GoToCo2_fnc&) { return way(); },
          [&](const GoToCo3_fnc&) { return way(); },
          [&](const goBack_fnc&) { return std::string("Back"); },
          [&](const goBack_fnc2&) { return std::string("Back"); },
          [&](const goBack_fnc3&) { return std::string("Back"); },
          [&](const getItem_fnc&) { return take(); },
          [&](const getItem_fnc4&) { return take(); },
          [&](const CloseUpTake&) { return take(); },
          [&](const hitItem_fnc1&) { return itemName(object); },
          [&](const hitItem_fnc2&) { return itemName(object); },
          [&](const close1&) { return std::string("Close the close-up"); },
          [&](const endLevel_fnc&) { return std::string("Leave through the open door"); },
          [&](const GoLevel_fnc&) {
            return "Level " + std::to_string(names::buttonLevel(object.name));
          },
          [&](const watchvideo_fnc&) {
            return "Watch the walkthrough of level " +
                   std::to_string(names::buttonLevel(object.name));
          },
          [&](const LockBtn_fnc&) {
            return numbered("Wheel", object.name) + ", showing " + value("lock");
          },
          [&](const LockBtn_fnc04&) {
            return numbered("Wheel", object.name) + ", showing " + value("lock");
          },
          [&](const charBtn_fnc1&) {
            return numbered("Wheel", object.name) + ", showing " + value("char");
          },
          [&](const charBtn_fnc2&) {
            return numbered("Wheel", object.name) + ", showing " + value("char");
          },
          [&](const romBtn_fnc&) {
            const std::string shown = value("rom");
            return numbered("Wheel", object.name) + ", showing " +
                   (shown == " " ? "nothing" : shown);
          },
          [&](const SymBtn_fnc&) {
            // Read from the game state, not from a text. Values 0 to 5 index kSymbols, so 2 is
            // "red heart"; the range check keeps any other value out of the table.
            const int symbol =
                stage.state().number(names::symbolValue(trailingNumber(object.name), code));
            return numbered("Wheel", object.name) + ", showing the " +
                   std::string(symbol >= 0 && symbol <= 5 ? kSymbols[symbol] : "blank");
          },
          [&](const colBtn_fnc1&) {
            return numbered("Cell", object.name) + ", " +
                   (object.tint ? colourName(*object.tint) : "no colour");
          },
          [&](const angBtn_fnc2& h) {
            // Steps of 30 or 60 degrees read as a clock; 45 and 90 read as a compass, since a
            // quarter turn fits both and goes to the compass.
            return numbered("Dial", object.name) + ", " +
                   (h.step % 30 == 0 && h.step % 90 != 0 ? clockReading(object.rotation)
                                                         : compassReading(object.rotation));
          },
          [&](const DialPairTurn&) {
            return numbered("Hand", object.name) + ", " + clockReading(object.rotation);
          },
          [&](const indBtn_fnc1& h) {
            // The slider is its own gauge: the mark comes from how far its top has moved from the
            // start.
            return numbered("Slider", object.name) + ", at mark " +
                   std::to_string(tapsFrom(object.rect.y, h.start, h.steps, h.end));
          },
          [&](const sizBtn_fnc& h) {
            // The button does not change; the shape with the same number does, so the size is
            // worked out from that shape's height, or is 0 when it is missing.
            const DisplayObject* shape =
                stage.object(names::widget(code, "siz", trailingNumber(object.name)));
            return "Grow shape " + std::to_string(trailingNumber(object.name)) + ", now size " +
                   std::to_string(shape ? tapsFrom(shape->rect.h, h.start, h.steps, h.end) : 0);
          },
          [&](const lvlBtn_fnc& h) {
            // As with the shapes, the level is read from a separate bar's height, not from the
            // button.
            const DisplayObject* bar =
                stage.object(names::widget(code, "lvl", trailingNumber(object.name)));
            return numbered("Bar", object.name) + ", level " +
                   std::to_string(bar ? tapsFrom(bar->rect.h, h.start, h.steps, h.end) : 0);
          },
          [&](const drkBtn_fnc2&) {
            // Opacity counts in thirds: about 0.67 is brightness 2 of 3.
            return numbered("Lamp", object.name) + ", brightness " +
                   std::to_string(std::lround(object.opacity * 3)) + " of 3";
          },
          [&](const TileTurn&) {
            // Adding 4 keeps the index in range for turns to the left: -90 degrees gives -1, then
            // 3, "turned left".
            const long quarter = ((std::lround(object.rotation / 90) % 4) + 4) % 4;
            constexpr std::string_view kTurns[] = {"upright", "turned right", "upside down",
                                                   "turned left"};
            return numbered("Tile", object.name) + ", " + std::string(kTurns[quarter]);
          },
          [&](const auto& call) {
            // A lock's button: by its label where it has one ("Open"), else its tick's word.
            if (!solutionText(Handler(call))) return std::string();
            return object.text.empty() ? std::string("Enter") : object.text;
          }},
      handler->call);
  // Covers every case that found no words, such as a way to an untitled view or a handler that is
  // no lock.
  return named.empty() ? object.text : named;
}
