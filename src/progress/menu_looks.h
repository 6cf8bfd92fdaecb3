// The looks of the screens around the rooms and of the controls rooms share: the keys the
// painter draws an object or a screen by, in one list so the data and the painter agree.
//
// A look draws no words of its own: every word a player reads is the object's text, so all the
// wording lives in the screens' data. Rooms and close-ups name their own pictures ("room01-main",
// "box"); the tutorial borrows room 01's.
#pragma once

#include <string_view>

namespace look {

// --- objects ---
inline constexpr std::string_view kButton = "button";  // a push button labelled with its text
inline constexpr std::string_view kBack = "back";      // the way back: an arrow and its text
// A sound switch's button, showing the switch on or off; its text names it and its state.
inline constexpr std::string_view kSwitchOn = "switch-on";
inline constexpr std::string_view kSwitchOff = "switch-off";
inline constexpr std::string_view kLevelButton =
    "level";  // a square level button; text: the number
inline constexpr std::string_view kLock =
    "lock";  // a padlock covering a level button; text: the level's number
inline constexpr std::string_view kLevelNumber = "level-number";  // lvl_txt: the number as a badge
inline constexpr std::string_view kTitle = "title";  // a heading, centred in its rectangle
inline constexpr std::string_view kParagraph =
    "paragraph";  // text wrapped to its rectangle's width
inline constexpr std::string_view kPromo =
    "promo";                                       // a promoted game's picture; empty until placed
inline constexpr std::string_view kVeil = "veil";  // darkens what lies beneath it
inline constexpr std::string_view kPanel = "panel";  // a dialog's card
inline constexpr std::string_view kPointer =
    "pointer";  // the tutorial's ring round what to tap next, a hand and the text
// The hint's mark on the slot of the item it points at: not the gold of a selection, which the
// hint leaves as it is.
inline constexpr std::string_view kHintSlot = "hint-slot";
inline constexpr std::string_view kCaption =
    "caption";  // an explanation in a box: the tutorial's strip, a screen's hint

// --- screens: the backdrop of a whole scene ---
inline constexpr std::string_view kMenuScreen = "menu";  // every menu screen

}  // namespace look
