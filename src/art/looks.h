// Look keys: how room and menu data say what the painter draws. Every object definition and
// every scene or clip state may carry one; this is the one list of what they mean.
//
//   (empty)             a hotspot or mask with no picture of its own: nothing is drawn, the
//                       backdrop already shows the place it sits on. A text field with no look
//                       draws its text.
//   <item>              an inventory item, by its own name as the item tables spell it: hammer,
//                       box2, key2. The bar's button, the hotspot where the item lies and a mask
//                       that shows it in place all draw the same picture, fitted to their
//                       rectangle. No shared key other than an item's picture may be an item's
//                       name. A room's own picture of an item (room 03's bag, room 04's ball2)
//                       stands in its room's table under the item's name: rooms share names,
//                       not pictures.
//   <item>-<form>-item  an item in a later form, drawn as its picture is, on its bar button
//                       while the flag its item table names holds (ItemDef::after): the bag
//                       unlocked, bag-open-item. Drawn by the item's room, in its own table.
//   <prop>-<form>       furniture in one of its forms, in the room's palette, filling the
//                       object's rectangle: door-closed, door-lock, door-open, door-ajar (open
//                       over a view that shows it shut, cut to the view), exit (the way out,
//                       open), crate-closed, crate-open, crate-broken, drawer-closed, drawer-open,
//                       chest-closed, closet-closed, closet-open, wardrobe-closed, wardrobe-open,
//                       safe-closed, safe-open, shelf-books, table-wood, picture-hills,
//                       picture-sea, window-day.
//   room<LL>-<view>     a room view's backdrop, a scene's look, drawn by that room's art module
//                       (src/art/rooms/), whose table is searched before the shared pictures on
//                       the room's scenes: walls, floor and all that never changes there. A view
//                       may be named for what it shows (room01-right-hammer) though the item is
//                       its hotspot's own picture.
//   <item>-<form>       a close-up view, a close-up state's look: the card with the examined item
//                       large on it, where the state's hotspots expect it (box-closed,
//                       box-broken). Drawn by the item's room, in its own table.
//   puzzle controls     wheel (a combination wheel's drum), wheel-text (its value field: the
//                       text, large and dark), symbol (a clip: state 1 to 6 shows symbol 0 to
//                       5), colour-cell (its tint), dial (points up at rotation 0), slider (the
//                       handle), size-shape, level-bar (tint or blue), bright-cell (a lamp
//                       faded by its opacity), order-button (round, lettered by its text),
//                       arrow-up/-right/-down/-left, enter, reset, play; the arrow console's
//                       console-off, console-on, console-solved and console-text; an arrow
//                       lock's arrow-screen (the arrows of its text, the latest that fit); the
//                       tile board's board-folder, folder, board-tiles, tile (its part of the
//                       board's picture) and board-solved.
//   the game's own      loading, loading-bar, loading-fill, gear (the loading screen); back,
//                       close, slot, closeup (the close-up's veil), level-number, button (a push
//                       button lettered with its text). The menus' own keys are listed in
//                       progress/menu_looks.h.
//
// A backdrop (a scene's or clip state's look) depends on its key, its rectangle and the room's
// palette only, never on the state of the game: the painter draws it once and keeps it.
//
// A key the painter does not know yet is still drawn, legibly: a button or panel labelled with
// the object's text (or the key itself), or a plain backdrop, so a screen whose pictures are
// not written yet can be played.
#pragma once

#include <span>
#include <string_view>

#include "art/canvas.h"
#include "art/palette.h"
#include "shell/display_object.h"

namespace art {

// What a picture is asked to draw: one object, or one state's backdrop, in its place.
struct Piece {
  std::string_view key;         // the look being drawn
  const DisplayObject& object;  // for a backdrop, the clip showing it
  Rect at;                      // where to draw, in stage units
  const Palette& palette;       // the current room's colours
};

using Picture = void (*)(Canvas& canvas, const Piece& piece);

struct Look {
  std::string_view key;
  Picture draw = nullptr;
  // Depends on the key, the rectangle, the palette and the object's text, state and tint only,
  // and draws nothing further than kKeptMargin outside the rectangle: the painter may keep it
  // from frame to frame like a backdrop. A screen of controls then costs little to redraw.
  bool kept = false;
};
inline constexpr double kKeptMargin = 16;

// The look of `key` as room `room` ("01" to "20") draws it: the room's own pictures first, then
// the shared ones, so rooms may give an item name (key2, bag) or a close-up's form a picture of
// their own. Null if neither has the key.
const Look* findLook(std::string_view key, std::string_view room);
// The pictures every room and screen shares, for the tests that check data against them.
std::span<const Look> sharedLooks();

}  // namespace art
