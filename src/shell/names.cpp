/*
 * Cuts room codes, items and numbers out of object names at fixed positions, and joins such pieces
 * into the names of flags, objects and sounds. The functions that return views point into the
 * caller's text, so a result must not outlive the string it was cut from; the builders return
 * strings of their own. Readers and builders depend on the same layout, so a pattern changed in
 * one must be changed in the other. No state is kept between calls.
 */
#include "shell/names.h"

#include <charconv>

namespace names {

namespace {

// The test comes first because substr throws when the position lies beyond the end; here a short
// name gives empty text instead.
std::string_view from(std::string_view text, std::size_t position) {
  return position < text.size() ? text.substr(position) : std::string_view{};
}

std::string join(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (std::string_view part : parts)
    out += part;
  return out;
}

}  // namespace

// Both characters must be there: "s01_key1" gives "01", while "s0" gives empty text, not half a
// code.
std::string_view roomCode(std::string_view object) {
  return object.size() >= 3 ? object.substr(1, 2) : std::string_view{};
}
std::string_view buttonItem(std::string_view object) {
  return from(object, 4);
}
std::string_view hotspotItem(std::string_view object) {
  return from(object, 7);
}
std::string_view thing(std::string_view object) {
  return from(object, 5);
}

int digitAt(std::string_view object, std::size_t position) {
  if (position >= object.size()) return -1;
  char c = object[position];
  return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The parameter hides the helper of the same name, hence the qualified call below.
int numberFrom(std::string_view object, std::size_t from) {
  std::string_view digits = names::from(object, from);
  int value = -1;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole rest has to be consumed: "12" gives 12, but "12a" stops early and gives -1, as does
  // a value too large for int. A leading minus is accepted, so "-5" reads as -5.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) return -1;
  return value;
}

// Pads 0 to 9 only: 7 gives "07", 12 stays "12", and 100 keeps its three digits.
std::string twoDigits(int number) {
  std::string out = std::to_string(number);
  return number >= 0 && number < 10 ? "0" + out : out;
}

std::string pickedUp(std::string_view item, std::string_view room) {
  return join({item, "_pos_", room});
}
std::string selected(std::string_view item, std::string_view room) {
  return join({item, "_foc_", room});
}
std::string used(std::string_view item, std::string_view room) {
  return join({item, "_test_", room});
}
std::string solved(std::string_view kind, std::string_view room) {
  return join({"i", kind, "_", room});
}
std::string itemButton(std::string_view room, std::string_view item) {
  return join({"s", room, "_", item});
}
std::string mask(std::string_view room, std::string_view item) {
  return join({"s", room, "_msk", item});
}
std::string pickUpHotspot(std::string_view room, std::string_view item) {
  return join({"s", room, "_get", item});
}
std::string roomObject(std::string_view room, std::string_view tail) {
  return join({"s", room, "_", tail});
}
std::string closeUpLabel(std::string_view item, std::string_view room) {
  return join({item, "_", room});
}
std::string slot(int number) {
  return "invplace_" + std::to_string(number);
}
std::string soundMember(std::string_view soundName) {
  return join({"snd", soundName});
}
std::string levelFlag(int level) {
  return "ilvl" + twoDigits(level);
}
std::string openFlag(int level) {
  return "testLevel" + twoDigits(level);
}
std::string levelKey(int level) {
  return "level" + twoDigits(level);
}
std::string levelButton(int level) {
  return "selectlvl_btn" + std::to_string(level);
}
std::string walkthroughButton(int level) {
  return "selectwth_btn" + twoDigits(level);
}
std::string lockOverlay(int level) {
  return (level <= 11 ? "xlevel_btn" : "blevel_btn") + std::to_string(level);
}
// Both button prefixes are 13 characters long, so one offset serves both, and a leading zero does
// no harm: "selectlvl_btn7" and "selectwth_btn07" both give 7. The prefix itself is not compared.
int buttonLevel(std::string_view button) {
  return numberFrom(button, 13);
}

std::string widget(std::string_view room, std::string_view kind, int k) {
  return numbered(join({"s", room, "_", kind}), k);
}
// The number goes before the room code: kind "a", k 2 and room "01" give "atxt2_01".
std::string widgetText(std::string_view kind, int k, std::string_view room) {
  return join({numbered(join({kind, "txt"}), k), "_", room});
}
std::string symbolValue(int k, std::string_view room) {
  return join({numbered("is", k), "_", room});
}
std::string orderCount(std::string_view room) {
  return join({"ch_", room});
}
std::string arrowList(std::string_view room) {
  return join({"x_", room});
}
std::string arrowDisplay(std::string_view room) {
  return join({"arrtxt_", room});
}
std::string numbered(std::string_view prefix, int k) {
  return std::string(prefix) + std::to_string(k);
}

}  // namespace names
