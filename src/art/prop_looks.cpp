// The prop library's look keys: one entry per prop and form (see looks.h).
#include "art/props.h"
#include "art/shapes.h"
#include "art/ui_pictures.h"

namespace art {

namespace {

// A Picture is a plain function pointer and carries no data, so the form is a template argument:
// each form becomes a function of its own.
template <DoorForm form>
void doorLook(Canvas& c, const Piece& p) {
  door(c, p.at, p.palette, form);
}

// A door seen only in part at a near view's edge: cut to the view, so its leaf and the light
// beyond stay off the bar.
template <DoorForm form>
void doorInView(Canvas& c, const Piece& p) {
  c.save();
  rectPath(c, kViewArea);
  c.clip();
  door(c, p.at, p.palette, form);
  c.restore();
}

template <BoxForm form>
void crateLook(Canvas& c, const Piece& p) {
  crate(c, p.at, p.palette, form);
}

// The prop's drawing function is a template argument too, so one wrapper serves every prop that
// takes an open flag.
template <void (*draw)(Canvas&, const Rect&, const Palette&, bool), bool open>
void openable(Canvas& c, const Piece& p) {
  draw(c, p.at, p.palette, open);
}

template <Scenery scenery>
void pictureLook(Canvas& c, const Piece& p) {
  wallPicture(c, p.at, p.palette, scenery);
}

template <void (*draw)(Canvas&, const Rect&, const Palette&)>
void plain(Canvas& c, const Piece& p) {
  draw(c, p.at, p.palette);
}

// The chest takes a drawer count, which fits neither openable nor plain; this look fixes it at
// three.
void chestLook(Canvas& c, const Piece& p) {
  chest(c, p.at, p.palette, 3);
}

const Look kLooks[] = {
    {"door-closed", doorLook<DoorForm::kClosed>},
    {"door-lock", doorLook<DoorForm::kLocked>},
    {"door-open", doorLook<DoorForm::kOpen>},
    {"exit", doorLook<DoorForm::kOpen>},
    {"door-ajar", doorInView<DoorForm::kOpen>},
    {"crate-closed", crateLook<BoxForm::kClosed>},
    {"crate-open", crateLook<BoxForm::kOpen>},
    {"crate-broken", crateLook<BoxForm::kBroken>},
    {"drawer-closed", openable<drawer, false>},
    {"drawer-open", openable<drawer, true>},
    {"chest-closed", chestLook},
    {"closet-closed", openable<closet, false>},
    {"closet-open", openable<closet, true>},
    {"wardrobe-closed", openable<wardrobe, false>},
    {"wardrobe-open", openable<wardrobe, true>},
    {"safe-closed", openable<safe, false>},
    {"safe-open", openable<safe, true>},
    {"shelf-books", plain<bookShelf>},
    {"table-wood", plain<table>},
    {"picture-hills", pictureLook<Scenery::kHills>},
    {"picture-sea", pictureLook<Scenery::kSea>},
    {"window-day", plain<window>},
};

}  // namespace

// The order of the table is free, since the shared list is sorted after merging.
std::span<const Look> propLooks() {
  return kLooks;
}

}  // namespace art
