// Handler: one binding's behaviour as a value, the reified call of a shared handler with its
// fixed arguments. Room data holds these; the dispatcher runs them with one overload per
// alternative, so adding an alternative does not compile until every visitor handles it.
//
// EntryRule is the same for what a scene or close-up state does each time it is shown.
#pragma once

#include <memory>
#include <type_traits>
#include <utility>
#include <variant>

#include "content/clip_handlers.h"
#include "content/close_up_handlers.h"
#include "content/flow_handlers.h"
#include "content/hint_handlers.h"
#include "content/item_handlers.h"
#include "content/link_handlers.h"
#include "content/menu_handlers.h"
#include "content/promo_handlers.h"
#include "content/puzzle_handlers.h"
#include "content/tutorial_handlers.h"
#include "shell/bound.h"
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
      useItem_fnc2, useItem_fnc3, useItem_fncb2, f12_dove,
      // close-up overlay
      close1, CloseUpUse, CloseUpTake, CloseUpStep, CloseUpChange, CloseUpKey, f04_obag,
      f10_omobile, f10_obear, f10_gomobile,
      // puzzles: symbol locks, sequences, colours, geometry, the overlay's locks
      LockBtn_fnc, checkCode_fnc1, charBtn_fnc1, charBtn_fnc2, checkChar_fnc1, romBtn_fnc,
      checkRom_fnc, SymBtn_fnc, checkSym_fnc1, LockBtn_fnc04, checkCode_fnc04, ordBtn_fnc1,
      checkOrd_fnc1, arrBtn_fnc1, checkArr_fnc1, colBtn_fnc1, checkCol_fnc1, angBtn_fnc2,
      checkAng_fnc1, checkAng_fnc2, indBtn_fnc1, checkInd_fnc1, sizBtn_fnc, checkSiz_fnc,
      lvlBtn_fnc, checkLvl_fnc, drkBtn_fnc2, checkDrk_fnc2, DialPairTurn, DialPairCheck,
      // puzzle clips: the tile boards and the arrow console
      TileFolder, TileTurn, f15_play, arrBtn_fnc15, checkArr_fnc15, rstArr_fnc15, f15_exit,
      // level flow, menus, the tutorial, walkthroughs, the store page and the hints
      endLevel_fnc, GoLevel_fnc, resume_fnc, soundoff, soundon, musicoff, musicon, PlaySound,
      ft_det, ft_get, ft_set, ft_bet, ft_oet, ft_yes, ft_no, ft_ret, showwt_fnc, watchnow_fnc,
      watchlater_fnc, watchvideo_fnc, ratenow_fnc, rate_fnc, showHint_fnc,
      // the promoted games
      endGame1_fnc, endGame2_fnc>;

  template <class T>
  requires std::is_constructible_v<Call, T>
  constexpr Handler(T value) : call(std::move(value)) {}

  Call call;
};

// Room tables copy handlers by the hundred; kept trivially copyable, a copy is plain bytes rather
// than a ninety-way visit the compiler must generate at every hotspot (lists: FixedList).
static_assert(std::is_trivially_copyable_v<Handler::Call>);

struct EntryRule {
  using Rule =
      std::variant<HideIf, ShowIf, StartUp, RoomEntry, SetNumber, EmptyList, EnterStateIf,
                   ScatterTiles, ActiveIf, LockOverlays, ShowSwitch, TutorialEntry, PromoScreen>;

  template <class T>
  requires std::is_constructible_v<Rule, T>
  constexpr EntryRule(T value) : rule(std::move(value)) {}

  Rule rule;
};

// For std::visit with one lambda per alternative.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;
