// Room 06 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 102, .says = "A lilac parlour with striped wallpaper, a lamp hanging from the ceiling and a yellow oval rug. Ahead, the exit door under a green EXIT sign, a keyhole under its knob; right of it, a small picture of a boat at sunset, and on the right wall a window with yellow curtains. Left of the door, a small table; further left, a little two-tiered smoking stand with a plate on its lower board, and a tall closet whose door has a knob and a brass lock of three round dark wells. On the rug in the middle, a low tea table. On the right, a yellow buttoned armchair, a potted plant beside it."},
        {.scene = 103, .says = "The small table. A gramophone with a brass horn stands on it, a record on its turntable, a little drawer in its base and a round socket on its side. On the left, the edge of the closet with its lock of three round wells, and the smoking stand with a plate on its lower board; on the right, the exit door. A round arrow at the bottom turns you round to the tea table."},
        {.scene = 104, .says = "The small table. It stands empty against the wall. On the left, the edge of the closet with its lock of three round wells, and the smoking stand with a plate on its lower board; on the right, the exit door. A round arrow at the bottom turns you round to the tea table."},
        {.scene = 105, .says = "The armchair. A yellow buttoned armchair against the wall; a crank handle with a brown grip lies on its seat. A potted plant stands beside it, and a window with yellow curtains shows a sunny sky."},
        {.scene = 106, .says = "The armchair. A yellow buttoned armchair against the wall, its seat empty. A potted plant stands beside it, and a window with yellow curtains shows a sunny sky."},
        {.scene = 107, .says = "The tea table. A low wooden table with a white runner, on the yellow rug; a corked glass jar of dark powder stands on it."},
        {.scene = 108, .says = "The tea table. A low wooden table with a white runner, on the yellow rug, bare."},
        {.scene = 109, .says = "The closet. A tall wooden closet, shut, with a knob and a brass lock plate of three round dark wells on its door. Beside it, the little two-tiered smoking stand with a plate on its lower board; then the small table and, at the right edge, the exit door."},
        {.scene = 110, .says = "The closet, open. Its door has swung out on three shelves; a green leather bag with a brass lock sits on the middle shelf. Beside it, the smoking stand with a plate on its lower board; then the small table and, at the right edge, the exit door."},
        {.scene = 111, .says = "The closet, open. Its door has swung out on three empty shelves. Beside it, the smoking stand with a plate on its lower board; then the small table and, at the right edge, the exit door."},
        {.scene = 112, .says = "The closet's lock, close. A brass plate with three round dark wells side by side, a ring in each: shapes 1 to 3, left to right. The round button under a well makes its ring grow by one size at a tap, from size 0, the smallest, to size 2, the largest, then back to the smallest. Below, a button marked Open."},
        {.scene = 113, .says = "The exit door. A wooden door with a brass knob and a keyhole, under a green EXIT sign; a small picture of a boat at sunset hangs to its right. On the left, the edge of the closet with its lock of three round wells, the smoking stand with a plate on its lower board, and the small table."},
        {.scene = 114, .says = "The exit door, open. Daylight shines in through it. On the left, the edge of the closet, the smoking stand and the small table."},
        {.closeUp = 28, .says = "The gramophone, close. A wooden gramophone with a brass horn and a record on its turntable; a little drawer in its base, shut, and on its right side a round socket with a square hole."},
        {.closeUp = 29, .says = "The gramophone with its crank, close. The crank handle sits in the socket on its side, its grip hanging down; the drawer in the base is shut."},
        {.closeUp = 30, .says = "The gramophone, wound once, close. The crank has turned half round, its grip now pointing up; the drawer in the base is still shut."},
        {.closeUp = 31, .says = "The gramophone's drawer, open. Wound a second time, the drawer has sprung out of the base; a silver key lies in it."},
        {.closeUp = 32, .says = "The green bag, close. A green leather bag with a handle, its flap held shut by a brass lock with a keyhole."},
        {.closeUp = 33, .says = "The green bag, open. Its flap stands open; a golden key lies inside."},
        {.closeUp = 34, .says = "The cigar, close. A brown cigar with a red and yellow band, its tip bare."},
        {.closeUp = 35, .says = "The powdered cigar, close. Its tip is dusted grey with powder."},
        {.closeUp = 36, .says = "The lit cigar, close. Its tip glows orange, and its smoke rises into three rings in a row above it, left to right: a middle-sized ring, a small ring, a large ring."},
    },
    .objects = {
        {.object = "s06_msk2", .says = "A gramophone with a brass horn stands on the small table."},
        {.object = "s06_msklighter", .says = "A brass lighter stands on the smoking stand's top."},
        {.object = "s06_mskcigar", .says = "A cigar lies on the plate on the smoking stand's lower board."},
        {.object = "s06_msk1", .says = "A glass jar of dark powder stands on the tea table."},
        {.object = "s06_msk3", .says = "A crank handle lies on the armchair's seat."},
        {.object = "s06_msklock", .says = "The closet's lock shows its rings set, left to right: middle-sized, small, large."},
        {.object = "s06_mskdoor", .says = "The exit door stands open, daylight beyond it."},
        {.object = "s06_1closet", .says = "Open the closet"},
        {.object = "s06_xcloset", .says = "Close the closet"},
        {.object = "s06_opendoor", .says = "Open the door"},
        {.object = "s06_opendoor", .says = "Go to the open door", .flag = "key2_test_06"},
        {.object = "s06_usehandle", .says = "Fit the crank handle to the gramophone"},
        {.object = "s06_ogramo", .says = "Wind the gramophone"},
        {.object = "s06_usekey1", .says = "Unlock the bag"},
        {.object = "s06_usekey1", .says = "Open the bag", .flag = "key1_test_06"},
        {.object = "s06_xbag", .says = "Close the bag"},
        {.object = "s06_usepowder", .says = "Dust the cigar with powder"},
        {.object = "s06_uselighter", .says = "Light the cigar"},
    },
    .items = {
        {.item = "handle", .says = "crank handle"},
        {.item = "lighter", .says = "lighter"},
        {.item = "powder", .says = "jar of powder"},
        {.item = "gramo", .says = "gramophone"},
        {.item = "gramo2", .says = "gramophone with its crank"},
        {.item = "key1", .says = "silver key"},
        {.item = "cigar", .says = "cigar"},
        {.item = "cigar2", .says = "powdered cigar"},
        {.item = "cigar3", .says = "lit cigar"},
        {.item = "bag", .says = "green bag"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
