// The menus' backdrop with the game's emblem and the screens' text (titles, paragraphs,
// captions, the promoted games' frames); a plain room for the rooms still being built; and the
// fallbacks for any key without a picture, so that every screen is legible and playable before
// its pictures are written.
#pragma once

#include <span>

#include "art/looks.h"

namespace art {

std::span<const Look> screenLooks();

// A button or panel labelled with the object's text (or the key itself), or plain text.
void unknownObject(Canvas& c, const Piece& piece);
// A calm, warm backdrop.
void unknownBackdrop(Canvas& c, const Piece& piece);

}  // namespace art
