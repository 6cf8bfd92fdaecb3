/*
 * Turns a lock's check into the name of the button to tap next. Two visits over the same handler
 * do the work: wheelKind gives the kind part of the button's name and wrong gives its number,
 * counted from 1, with 0 standing for the enter button. The two lists have to agree, because a
 * kind named only in wheelKind always yields the enter button and one named only in wrong is never
 * asked. The arrow console is the exception, answered by nextArrow before either is used.
 */
#include "puzzles/next_control.h"

#include <optional>

#include "puzzles/arrow_console.h"
#include "puzzles/geometry_locks.h"
#include "puzzles/sequence_locks.h"
#include "puzzles/symbol_locks.h"
#include "shell/names.h"

namespace {

// The wheel buttons' kind in their names (s<LL>_<kind><k>) for each kind of check read; none
// for the rest, which are not read.
std::optional<std::string_view> wheelKind(const Handler& check) {
  // An exact type wins over the generic lambda, so that one takes just the kinds not listed. The
  // return types are spelled out because std::visit needs the same type from every branch.
  return std::visit(
      Overloaded{[](const checkSym_fnc1&) -> std::optional<std::string_view> { return "mov"; },
                 [](const checkCode_fnc1&) -> std::optional<std::string_view> { return "lock"; },
                 [](const checkCode_fnc04&) -> std::optional<std::string_view> { return "lock"; },
                 [](const checkChar_fnc1&) -> std::optional<std::string_view> { return "char"; },
                 [](const checkInd_fnc1&) -> std::optional<std::string_view> { return "ind"; },
                 [](const checkSiz_fnc&) -> std::optional<std::string_view> { return "sbt"; },
                 [](const checkAng_fnc1&) -> std::optional<std::string_view> { return "ang"; },
                 [](const checkAng_fnc2&) -> std::optional<std::string_view> { return "ang"; },
                 [](const checkCol_fnc1&) -> std::optional<std::string_view> { return "col"; },
                 [](const checkLvl_fnc&) -> std::optional<std::string_view> { return "lvl"; },
                 [](const checkDrk_fnc2&) -> std::optional<std::string_view> { return "drk"; },
                 [](const checkRom_fnc&) -> std::optional<std::string_view> { return "rom"; },
                 [](const DialPairCheck&) -> std::optional<std::string_view> { return "ang"; },
                 [](const checkArr_fnc15&) -> std::optional<std::string_view> { return "arr"; },
                 [](const checkArr_fnc1&) -> std::optional<std::string_view> { return "arr"; },
                 [](const checkOrd_fnc1&) -> std::optional<std::string_view> { return "ord"; },
                 [](const auto&) -> std::optional<std::string_view> { return std::nullopt; }},
      check.call);
}

// For wheels the number is the first one that stands wrong; for order and arrow buttons it is the
// one the entry wants next. checkArr_fnc15 would fall to the 0 at the end.
int wrong(GameStage& stage, const Tapped& enter, const Handler& check) {
  return std::visit(
      Overloaded{[&](const checkSym_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkCode_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkCode_fnc04& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkChar_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkInd_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkSiz_fnc& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkAng_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkAng_fnc2& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkCol_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkLvl_fnc& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkDrk_fnc2& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkRom_fnc& h) { return wrongPlace(stage, enter, h); },
                 [&](const DialPairCheck& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkArr_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [&](const checkOrd_fnc1& h) { return wrongPlace(stage, enter, h); },
                 [](const auto&) { return 0; }},
      check.call);
}

}  // namespace

// True for checkArr_fnc15 as well, which is why wheelKind lists it although nextControl never
// builds a name from that entry.
bool readsWheels(const Handler& check) {
  return wheelKind(check).has_value();
}

std::string nextControl(GameStage& stage, const Tapped& enter, const Handler& check) {
  // The console's arrows are no wheels: what is tapped next follows from the entry so far.
  if (const auto* arrows = std::get_if<checkArr_fnc15>(&check.call))
    return nextArrow(stage, enter, *arrows);
  const auto kind = wheelKind(check);
  // Stays 0 when there is no kind, so the next line dereferences kind only when it holds one. With
  // the second slider of a checkInd_fnc1 lock wrong, k is 2 and the result is the room's button
  // ind2.
  const int k = kind ? wrong(stage, enter, check) : 0;
  return k == 0 ? enter.name : names::widget(enter.room(), *kind, k);
}
