// Handler: one binding's behaviour as a value, the reified call of a shared handler with its
// fixed arguments. Room data holds these; the dispatcher runs them with one overload per
// alternative, so adding an alternative does not compile until every visitor handles it.
//
// EntryRule is the same for what a scene or close-up state does each time it is shown.
#pragma once

#include <type_traits>
#include <utility>
#include <variant>

#include "inventory/close_up_handlers.h"
#include "inventory/item_handlers.h"
#include "progress/flow_handlers.h"
#include "shell/entry_rules.h"
#include "shell/navigation_handlers.h"

struct Handler {
  using Call = std::variant<
      // navigation
      GoToNo_fnc, GoToLa_fnc, GoToCo1_fnc, GoToCo2_fnc, GoToCo3_fnc, goBack_fnc, goBack_fnc2,
      goBack_fnc3, openDC_fnc1, openDC_fnc2, openDC_fnc3, CloseDC_fnc, openDoor_fnc1, openDoor_fnc2,
      activHit_fnc, gotomm_fnc,
      // inventory
      hitItem_fnc1, hitItem_fnc2, getItem_fnc, getItem_fnc4, useItem_fnc, useItem_fncx,
      useItem_fnc2, useItem_fnc3, useItem_fncb2,
      // close-up overlay
      close1, CloseUpUse, CloseUpTake, CloseUpStep, CloseUpChange, CloseUpKey, f04_obag,
      f10_omobile, f10_obear, f10_gomobile,
      // level flow
      endLevel_fnc>;

  template <class T>
  requires std::is_constructible_v<Call, T> Handler(T value) : call(std::move(value)) {}

  Call call;
};

struct EntryRule {
  using Rule = std::variant<HideIf, ShowIf, StartUp, RoomEntry>;

  template <class T>
  requires std::is_constructible_v<Rule, T> EntryRule(T value) : rule(std::move(value)) {}

  Rule rule;
};

// For std::visit with one lambda per alternative.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
