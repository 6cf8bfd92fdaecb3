// Room 12 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 203, .says = "The rose lounge. A lounge papered in pale rose stripes, under a pink hanging lamp, with a pink oval rug. On the far wall, left to right: a tall closet with a small brass lock of three sliders; a little white dovecote with a red roof, up on a shelf; an old television in a walnut cabinet, with a framed chart above it, too dark to read; and the exit door with a brass keyhole under an EXIT sign. At the front, a rose-painted trunk with a brass lock of three grey cells stands in the left-hand corner, and a low table on the right."},
        {.scene = 204, .says = "The television. The far wall close: on the left, the tall closet with its slider lock, and the little white dovecote up on its shelf; in the middle, the old television in its walnut cabinet, its screen dark, a round knob beside it, and a framed chart above it, too dark to read; on the right, the exit door with its brass keyhole."},
        {.scene = 205, .says = "The television. The far wall close: on the left, the tall closet with its slider lock, and the little white dovecote up on its shelf; in the middle, the old television in its walnut cabinet, with a framed chart above it; on the right, the exit door with its brass keyhole."},
        {.scene = 206, .says = "The television's screen. Three upright colour bars fill it, left to right: yellow, blue, purple."},
        {.scene = 207, .says = "The low table. A plain wooden table against the wall; an axe lies on it."},
        {.scene = 208, .says = "The low table. A plain wooden table against the wall, with nothing on it."},
        {.scene = 209, .says = "The trunk. A rose-painted trunk with a domed lid and dark bands, shut; on its front, a brass lock plate with three grey cells."},
        {.scene = 210, .says = "The trunk, open. Its lid stands up behind; a round terracotta pot with a sealed lid stands inside. On its front, the brass lock plate with three cells."},
        {.scene = 211, .says = "The trunk, open. Its lid stands up behind, and it is empty inside. On its front, the brass lock plate with three cells."},
        {.scene = 212, .says = "The trunk's lock, close. A brass plate with three cells in a row, each changing colour at a tap, and an Open button below them."},
        {.scene = 213, .says = "The closet. The tall closet, shut, with a small brass lock of three sliders; beside it, up on a shelf, a little white dovecote with a red roof and a round door, over a board; on the right, the old television with a framed chart above it, too dark to read."},
        {.scene = 214, .says = "The closet, open. Its door swings out to the left; a brass mouthpiece on a long tube lies on its middle shelf. Beside it, up on a shelf, the little white dovecote over its board; on the right, the old television with a framed chart above it, too dark to read."},
        {.scene = 215, .says = "The closet, open. Its door swings out to the left, and its shelves are empty. Beside it, up on a shelf, the little white dovecote over its board; on the right, the old television with a framed chart above it, too dark to read."},
        {.scene = 216, .says = "The closet's lock, close. A brass plate with three sliders in a row, each on a track of three marks: the bottom mark is mark 0, the middle mark 1, the top mark 2. A tap lifts a handle one mark; from the top it drops back to the bottom. An Open button below."},
        {.scene = 217, .says = "The exit door. The far wall close: in the middle, the exit door under its EXIT sign, with a brass keyhole; on the left, the old television with a framed chart above it, too dark to read, and the little dovecote up on its shelf at the edge."},
        {.scene = 218, .says = "The exit door, open. In the middle, the exit door stands open on daylight, under its EXIT sign; on the left, the old television with a framed chart above it, and the little dovecote up on its shelf at the edge."},
        {.closeUp = 77, .says = "The brass bell, close. The flaring bell of a horn on a short tube, with nothing at its narrow end."},
        {.closeUp = 78, .says = "The brass horn, close. The mouthpiece on its long tube, wound once round, fitted into the bell: a whole horn."},
        {.closeUp = 79, .says = "The sealed pot, close. A round terracotta pot, its lid sealed fast with red wax."},
        {.closeUp = 80, .says = "The broken pot, close. Its top half lies in shards round it, and a brass bell lies inside."},
    },
    .objects = {
        {.object = "s12_msk1", .says = "The television is on, its screen showing three colour bars, left to right: yellow, blue, purple. By its light the chart above it can be read: three sliders, the left one's handle on the middle mark, the middle one's on the top mark, the right one's on the bottom mark."},
        {.object = "s12_msklock2", .says = "The closet's slider handles now stand on the middle, top and bottom marks."},
        {.object = "s12_mskkey2", .says = "A brass key lies on the dovecote's board."},
        {.object = "s12_mskdoor", .says = "The exit door stands open."},
        {.object = "s12_mskaxe", .says = "An axe lies on the low table."},
        {.object = "s12_msklock1", .says = "The cells of the trunk's lock now show yellow, blue and purple."},
        {.object = "s12_mskhorn", .says = "The horn lies on the dovecote's board, and a white dove has come out onto it."},
        {.object = "s12_activ", .says = "Switch the television on"},
        {.object = "s12_1box", .says = "Open the trunk"},
        {.object = "s12_xbox", .says = "Close the trunk"},
        {.object = "s12_1closet", .says = "Open the closet"},
        {.object = "s12_xcloset", .says = "Close the closet"},
        {.object = "s12_usehorn", .says = "Blow the horn at the dovecote"},
        {.object = "s12_dove", .says = "Stroke the dove"},
        {.object = "s12_opendoor", .says = "Open the door"},
        {.object = "s12_opendoor", .says = "Go to the open door", .flag = "key2_test_12"},
        {.object = "s12_useaxe", .says = "Break the pot with the axe"},
        {.object = "s12_usebok2", .says = "Fit the mouthpiece into the bell"},
    },
    .items = {
        {.item = "axe", .says = "axe"},
        {.item = "pot", .says = "sealed pot"},
        {.item = "pot2", .says = "broken pot"},
        {.item = "bok1", .says = "brass bell"},
        {.item = "horn", .says = "brass horn"},
        {.item = "bok2", .says = "brass mouthpiece"},
        {.item = "key2", .says = "door key"},
    },
};

// clang-format on
