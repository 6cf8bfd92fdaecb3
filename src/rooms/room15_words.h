// Room 15 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 270, .says = "The den. A den papered in pale grey stripes over blue panelling, with a yellow oval rug. On the left, a sunny window between yellow curtains, a sunbeam slanting down from it, and beside it a tall closet with a brass keyhole. Ahead, the exit door under an EXIT sign, with a small dark panel of three windows above its knob; high on the wall between the closet and the door, a security camera looks down at it. At the front: on the left, a green sofa with a dark blue box on its seat, the box's lock of three grey cells; on the right, a red sofa."},
        {.scene = 271, .says = "The green sofa. A green sofa; on its seat, against the back, a dark blue box, shut, with a lock plate of three grey cells."},
        {.scene = 272, .says = "The green sofa, with the box open. The box's lid stands up; a grey handheld game lies inside."},
        {.scene = 273, .says = "The green sofa, with the box open. The box's lid stands up, and it is empty inside."},
        {.scene = 274, .says = "The box's lock, close. A silver plate with three cells in a row, each changing colour at a tap, and an Open button below them."},
        {.scene = 275, .says = "The red sofa. A red sofa; a red grip, two handles joined at a steel pivot, lies across its back."},
        {.scene = 276, .says = "The red sofa. A small silver key lies on its seat, where the grip lay."},
        {.scene = 277, .says = "The red sofa. Nothing lies on it."},
        {.scene = 278, .says = "The window. A sunny window between yellow curtains, the sun and clouds outside over a green hill; a sunbeam falls on the sill, leaving a bright patch there. On the right, the edge of the closet."},
        {.scene = 279, .says = "The window. A sunny window between yellow curtains; on the sill, a glass prism stands in the sunbeam and throws three bands of colour on the wall to its right, left to right: yellow, red, cyan. On the right, the edge of the closet."},
        {.scene = 280, .says = "The closet. A tall wooden closet, shut, with a brass knob and a keyhole. High on the wall in the right-hand corner, a security camera."},
        {.scene = 281, .says = "The closet, open. Its door swings out to the left; a steel plier head with toothed jaws lies on its middle shelf. High on the wall in the right-hand corner, a security camera."},
        {.scene = 282, .says = "The closet, open. Its door swings out to the left, and its shelves are empty. High on the wall in the right-hand corner, a security camera."},
        {.scene = 283, .says = "The camera. A security camera high on the wall, its red light on; its cable curves down to a small box below it. On the right, lower down, the top of the exit door under its EXIT sign."},
        {.scene = 284, .says = "The camera. A security camera high on the wall, its light dark; its cable hangs cut in two above the small box. On the right, lower down, the top of the exit door under its EXIT sign."},
        {.scene = 285, .says = "The door's letter panel, close. Three letter wheels in a row, each turning to the next letter at a tap, and an Open button below them."},
        {.scene = 286, .says = "The exit door. A wooden door under an EXIT sign, shut; above its brass knob, a small panel of three dark windows."},
        {.scene = 287, .says = "The exit door. A wooden door under an EXIT sign; above its brass knob, the small panel, its three windows glowing green."},
        {.scene = 288, .says = "The exit door, open. The door stands open on daylight, under its EXIT sign."},
        {.closeUp = 95, .says = "The red grip, close. Two red handles joined at a steel pivot, with nothing beyond it."},
        {.closeUp = 96, .says = "The pliers, close. The red grip with the steel head fitted on its pivot: a pair of pliers with toothed jaws."},
        {.closeUp = 97, .says = "The taped paper, close. Five arrows in a row, left to right: right, up, left, down, left."},
        {.closeUp = 98, .says = "The handheld game, close. A grey games console fills the card, a long screen across its top."},
    },
    .objects = {
        {.object = "s15_mskprism", .says = "A small glass prism stands on the green sofa's seat, beside the box."},
        {.object = "s15_msksun", .says = "A glass prism stands on the window sill in the sunbeam, throwing a fan of colours."},
        {.object = "s15_mskhand", .says = "A red grip lies across the red sofa."},
        {.object = "s15_mskhint", .says = "A small paper with a row of arrows is taped to the wall under the camera."},
        {.object = "s15_mskhint", .says = "A paper taped to the wall below the camera shows five arrows, left to right: right, up, left, down, left.", .scene = 283},
        {.object = "s15_mskhint", .says = "A paper taped to the wall below the camera shows five arrows, left to right: right, up, left, down, left.", .scene = 284},
        {.object = "s15_mskcam", .says = "The camera's red light is on, its cable running down to a small box."},
        {.object = "s15_mskcut", .says = "The camera's light is dark, its cable cut in two."},
        {.object = "s15_mskdoor", .says = "The small panel on the exit door glows green."},
        {.object = "s15_mskexit", .says = "The exit door stands open."},
        {.object = "s15_1box", .says = "Open the box"},
        {.object = "s15_xbox", .says = "Close the box"},
        {.object = "s15_useprism", .says = "Stand the prism in the sunbeam"},
        {.object = "s15_1closet", .says = "Open the closet"},
        {.object = "s15_xcloset", .says = "Close the closet"},
        {.object = "s15_usepliers", .says = "Cut the camera's cable"},
        {.object = "s15_goclosed", .says = "Try the door"},
        {.object = "s15_1door", .says = "Open the door"},
        {.object = "s15_1door", .says = "Go to the open door", .flag = "ichar_15"},
        {.object = "s15_usehead", .says = "Fit the plier head onto the grip"},
        {.object = "s15_play", .says = "Switch the game on"},
        {.object = "s15_arr1", .says = "Arrow up"},
        {.object = "s15_arr2", .says = "Arrow right"},
        {.object = "s15_arr3", .says = "Arrow down"},
        {.object = "s15_arr4", .says = "Arrow left"},
        {.object = "s15_rst", .says = "Clear the arrows"},
        {.object = "s15_exit", .says = "OK, under the screen showing the letters N, T, I"},
    },
    .items = {
        {.item = "prism", .says = "glass prism"},
        {.item = "hand", .says = "red grip"},
        {.item = "pliers", .says = "pliers"},
        {.item = "head", .says = "plier head"},
        {.item = "key1", .says = "small silver key"},
        {.item = "hint", .says = "taped paper"},
        {.item = "ps", .says = "handheld game"},
    },
};

// clang-format on
