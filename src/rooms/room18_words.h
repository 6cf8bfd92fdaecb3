// Room 18 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 329, .says = "A toy workshop with green striped walls and a pink rug; a pink lamp and a toy plane hang from the ceiling. On the left, the rack: open shelves, three coloured blocks on the middle one, and a drawer at its foot with two arrow keys, up and down, on its front; a small card of arrows is pinned to the wall beside it. Ahead, the exit door with a brass keyhole. On the right, a dresser with a pink lamp on top: its upper drawer has a keyhole, its lower drawer four little dials. At the front left, a steel safe with a round dial and a handle on its door."},
        {.scene = 330, .says = "The rack. Three coloured blocks on its middle shelf, pink, yellow and blue; at its foot, a drawer with two arrow keys on its front, up and down. A card pinned to the wall beside the rack shows four arrows, left to right: up, up, down, down."},
        {.scene = 331, .says = "The rack's drawer, open. A toy robot stands inside. The card beside the rack shows four arrows: up, up, down, down."},
        {.scene = 332, .says = "The rack's drawer, open. It is empty. The card beside the rack shows four arrows: up, up, down, down."},
        {.scene = 333, .says = "The drawer's arrow lock. A small dark screen at the top, where the arrows entered show in a row; below it two keys side by side, an up arrow on the left and a down arrow on the right, and a green button with a tick below them."},
        {.scene = 334, .says = "The safe. A steel safe, shut, with a round dial and a three-spoked handle on its door."},
        {.scene = 335, .says = "The safe, open. Its door swings out to the left; a glass measuring cup stands on its shelf."},
        {.scene = 336, .says = "The safe, open. Its door swings out to the left; its shelf is bare."},
        {.scene = 337, .says = "The dresser. A pink lamp stands on its top. Two drawers, shut: the upper one has a handle and a keyhole, the lower one four little dials on its front."},
        {.scene = 338, .says = "The dresser's upper drawer, open. A toy copter lies inside. Below it, the lower drawer with its four dials."},
        {.scene = 339, .says = "The dresser's upper drawer, open. It is empty. Below it, the lower drawer with its four dials."},
        {.scene = 340, .says = "The dresser's lower drawer, open. A laser lies inside; the dials on its front point right, up, up and right, down and right. Above it, the upper drawer, shut."},
        {.scene = 341, .says = "The dresser's lower drawer, open. It is empty; the dials on its front point right, up, up and right, down and right. Above it, the upper drawer, shut."},
        {.scene = 342, .says = "The drawer's dial lock. Four dials in a row, numbered 1 to 4, each turning an eighth of a turn at a tap, and a green button with a tick below them."},
        {.scene = 343, .says = "The door. The exit door with a brass keyhole, under a green EXIT sign; on its left, the rack and its card of arrows, on its right, the dresser."},
        {.scene = 344, .says = "The open door. Daylight beyond it; the rack on its left, the dresser on its right."},
        {.closeUp = 107, .says = "The measuring cup, close. An empty glass cup with marks up its side."},
        {.closeUp = 108, .says = "The cup of water, close. Water fills it, and a small silver key floats at the top."},
        {.closeUp = 109, .says = "The cup of water, close. The silver key rests on its rim."},
        {.closeUp = 110, .says = "The laser, close. A long dark laser with a switch on top, switched off."},
        {.closeUp = 111, .says = "The laser, switched on, close. A red beam shines from its tip."},
        {.closeUp = 112, .says = "The toy robot, close. A tin robot with blue eyes and three buttons on its chest plate."},
        {.closeUp = 113, .says = "The broken robot, close. Its head is knocked askew and its chest plate is gone; a golden key lies inside."},
        {.closeUp = 114, .says = "The toy copter, close. Four rotors numbered 1 to 4, their blades pointing right, up, up and right, down and right."},
    },
    .objects = {
        {.object = "s18_mskbottle", .says = "A green bottle labelled H2O stands on the rack's top shelf."},
        {.object = "s18_mskdials", .says = "The dials on the dresser's lower drawer point right, up, up and right, down and right."},
        {.object = "s18_mskdoor", .says = "The door stands open."},
        {.object = "s18_1drwr", .says = "Open the drawer"},
        {.object = "s18_xdrwr", .says = "Close the drawer"},
        {.object = "s18_arr1", .says = "Arrow up"},
        {.object = "s18_arr2", .says = "Arrow down"},
        {.object = "s18_1safe", .says = "Open the safe"},
        {.object = "s18_xsafe", .says = "Close the safe"},
        {.object = "s18_2drwr", .says = "Open the upper drawer"},
        {.object = "s18_3drwr", .says = "Open the lower drawer"},
        {.object = "s18_cdrwr", .says = "Close the drawer"},
        {.object = "s18_opendoor", .says = "Open the door"},
        {.object = "s18_opendoor", .says = "Go to the open door", .flag = "key2_test_18"},
        {.object = "s18_usebottle", .says = "Pour the water into the cup"},
        {.object = "s18_ocup", .says = "Fish out the key"},
        {.object = "s18_olaser", .says = "Switch the laser on"},
        {.object = "s18_uselaser2", .says = "Cut the robot open with the laser"},
    },
    .items = {
        {.item = "bottle", .says = "bottle of water"},
        {.item = "cup", .says = "measuring cup"},
        {.item = "cup2", .says = "cup of water"},
        {.item = "key1", .says = "silver key"},
        {.item = "copter", .says = "toy copter"},
        {.item = "laser", .says = "laser"},
        {.item = "laser2", .says = "laser, switched on"},
        {.item = "robot", .says = "toy robot"},
        {.item = "robot2", .says = "broken robot"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
