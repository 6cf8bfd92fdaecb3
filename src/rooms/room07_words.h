// Room 07 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 116, .says = "A cream parlour with striped wallpaper and a teal lamp hanging from the ceiling. Ahead, the exit door, a keyhole under its knob. Left of the door, a wooden rack on the wall with a shelf along its bottom; right of it, a small cupboard standing on a wall shelf, a lock of three letter windows on its door. On the left, a table with a teal book lying shut on it. On the right, a large wooden box with a knob and a brass plate of three dials on its door, a potted plant on top. In the middle of the floor, a teal carpet with an orange border."},
        {.scene = 117, .says = "The table. A wooden table under the lamp; a teal book lies shut on it, a gold squiggle on its cover."},
        {.scene = 118, .says = "The table, the book open. A cream envelope with a red wax seal lies on the open pages."},
        {.scene = 119, .says = "The table, the book open. Nothing lies on its lined pages."},
        {.scene = 120, .says = "The rack. A wooden board on the wall, four teal pegs and a brass hook along its top and a shelf along its bottom."},
        {.scene = 121, .says = "The cupboard on the wall shelf. A small wooden cupboard, shut, with a knob and a brass lock of three letter windows on its door."},
        {.scene = 122, .says = "The cupboard on the wall shelf, open. Its door has swung open on three shelves; a red bag of chips stands on the bottom one."},
        {.scene = 123, .says = "The cupboard on the wall shelf, open. Its door has swung open on three empty shelves."},
        {.scene = 124, .says = "The cupboard's lock, close. Three letter wheels side by side on a brass plate, a chevron above and below each; a tap turns a wheel on. Along the plate's top, the letters the wheels carry: A, H, L, M, Q, Z. Below, a green button with a tick."},
        {.scene = 125, .says = "The large box. A large wooden box with a knob, shut, a potted plant on top; on its door, a brass plate of three dials."},
        {.scene = 126, .says = "The large box, open. Its door has swung open on shelves; a metal pipe with a flat nozzle lies on the middle one."},
        {.scene = 127, .says = "The large box, open. Its door has swung open on empty shelves."},
        {.scene = 128, .says = "The box's dials, close. Three dials in a row on a brass plate, numbered 1, 2 and 3 above them, each with a red hand and marks at the eight points round it; a tap turns a dial's hand an eighth of a turn clockwise. Below, a green button with a tick."},
        {.scene = 129, .says = "The carpet. A teal carpet with an orange border and an orange circle in its middle lies flat on the boards. Up on the far wall, the rack, the exit door and the cupboard on its shelf."},
        {.scene = 130, .says = "The carpet, turned back. Rolled back towards the wall, it bares a large brown coffee stain on the boards, a few drops beside it. Up on the far wall, the rack, the exit door and the cupboard on its shelf."},
        {.scene = 131, .says = "The carpet, turned back. Where the stain was, three letters lie on the clean boards, in order: H, M, Q. Up on the far wall, the rack, the exit door and the cupboard on its shelf."},
        {.scene = 132, .says = "The exit door. A wooden door with a brass knob and a keyhole. At the left, the rack on the wall; at the right, the cupboard on its shelf; at the bottom, the carpet's edge."},
        {.scene = 133, .says = "The exit door, open. Daylight shines in through it. At the left, the rack on the wall; at the right, the cupboard on its shelf; at the bottom, the carpet's edge."},
        {.closeUp = 37, .says = "The dish, close. An empty white dish with a teal rim."},
        {.closeUp = 38, .says = "The dish of chips, close. Golden chips heaped on the dish, and a golden key lying on them."},
        {.closeUp = 39, .says = "The vacuum cleaner, close. A small teal vacuum cleaner with a handle, a red button and wheels; the round socket at its front is empty."},
        {.closeUp = 40, .says = "The vacuum cleaner with its pipe, close. A pipe with a flat nozzle is fitted into the socket at its front."},
        {.closeUp = 41, .says = "The letter, close. A cream envelope shut with a red wax seal."},
        {.closeUp = 42, .says = "The slit letter, close. Its top is cut open in a zigzag; a folded paper shows inside."},
        {.closeUp = 43, .says = "The unfolded letter, close. It reads: Dear guest, the box keeps its own hours. A smaller paper lies on it, showing three dials."},
        {.closeUp = 44, .says = "The paper with three dials, close. Three dials numbered 1, 2 and 3, each with a red hand: dial 1 pointing left, dial 2 pointing up and right, dial 3 pointing down and left. Two grey lines below them."},
    },
    .objects = {
        {.object = "s07_mskcleaner", .says = "A small teal vacuum cleaner stands on the rack's shelf."},
        {.object = "s07_mskdish", .says = "A white dish with a teal rim stands on the rack's shelf."},
        {.object = "s07_mskknife", .says = "A kitchen knife hangs from the rack's hook."},
        {.object = "s07_mskdials", .says = "The box's dials are set: left, up and right, down and left."},
        {.object = "s07_mskword", .says = "The cupboard's lock reads H, M, Q."},
        {.object = "s07_mskdoor", .says = "The exit door stands open, daylight beyond it."},
        {.object = "s07_obook", .says = "Open the book"},
        {.object = "s07_xbook", .says = "Close the book"},
        {.object = "s07_1closet", .says = "Open the cupboard"},
        {.object = "s07_xcloset", .says = "Close the cupboard"},
        {.object = "s07_2closet", .says = "Open the box"},
        {.object = "s07_ccloset", .says = "Close the box"},
        {.object = "s07_ocarpet", .says = "Turn the carpet back"},
        {.object = "s07_xcarpet", .says = "Lay the carpet flat"},
        {.object = "s07_usecleaner2", .says = "Clean the stain"},
        {.object = "s07_opendoor", .says = "Open the door"},
        {.object = "s07_usechips", .says = "Tip the chips onto the dish"},
        {.object = "s07_usepipe", .says = "Fit the pipe to the cleaner"},
        {.object = "s07_useknife", .says = "Slit the letter open"},
        {.object = "s07_oletter", .says = "Unfold the letter"},
    },
    .items = {
        {.item = "letter", .says = "sealed letter"},
        {.item = "letter2", .says = "slit letter"},
        {.item = "hint", .says = "paper with three dials"},
        {.item = "knife", .says = "kitchen knife"},
        {.item = "cleaner", .says = "vacuum cleaner"},
        {.item = "cleaner2", .says = "vacuum cleaner with its pipe"},
        {.item = "pipe", .says = "pipe"},
        {.item = "chips", .says = "bag of chips"},
        {.item = "dish", .says = "dish"},
        {.item = "dish2", .says = "dish of chips"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
