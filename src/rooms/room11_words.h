// Room 11 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 185, .says = "The farm kitchen. A cream kitchen with striped wallpaper under a green hanging lamp. At the front, a round-shouldered mint-green fridge stands on the left, a wooden crate on the floor in the middle, and a kitchen table on the right. On the far wall: on the left, a little table under a red checked cloth, below a small landscape picture; in the middle, the exit door with a brass keyhole under an EXIT sign; on the right, a red painted trunk with a lock of three grey windows, under a rail of kitchen tools."},
        {.scene = 186, .says = "The kitchen table. A plain wooden table against the wall; a can opener with red grips lies on it."},
        {.scene = 187, .says = "The kitchen table. A plain wooden table against the wall, with nothing on it."},
        {.scene = 188, .says = "The crate. A wooden crate on the floor, its lid shut."},
        {.scene = 189, .says = "The crate, open. Its lid stands up; a glass tank with a narrow neck and a frosted foot stands inside."},
        {.scene = 190, .says = "The crate, open. Its lid stands up; it is empty inside."},
        {.scene = 191, .says = "The trunk. A red painted trunk with a domed lid and iron bands, shut; on its front, an iron lock plate with three grey windows in a row."},
        {.scene = 192, .says = "The trunk, open. Its lid stands up behind; a tin can with a green label of peas stands inside. The lock's windows show red, green and blue."},
        {.scene = 193, .says = "The trunk, open. Its lid stands up behind, and it is empty inside. The lock's windows show red, green and blue."},
        {.scene = 194, .says = "The trunk's lock, close. An iron plate with three colour cells in a row, each changing colour at a tap, and an Open button below them."},
        {.scene = 195, .says = "The fridge. A round-shouldered mint-green fridge, its door shut."},
        {.scene = 196, .says = "The fridge, open. Its door swings out to the left; three bottles of water with blue caps stand on its middle shelf."},
        {.scene = 197, .says = "The fridge, open. Its door swings out to the left, and its shelves are empty."},
        {.scene = 198, .says = "The little table. A little table under a red checked cloth, below a small landscape picture; a red funnel stands on the cloth."},
        {.scene = 199, .says = "The little table. A little table under a red checked cloth, below a small landscape picture, with nothing on the cloth."},
        {.scene = 200, .says = "The exit door. The far wall close: in the middle, the exit door under its EXIT sign, with a brass keyhole; on the left, the little table under its red checked cloth, below a small landscape picture; on the right, the red trunk with its lock of three grey windows, under a rail with a ladle, a turner and a whisk."},
        {.scene = 201, .says = "The exit door, open. In the middle, the exit door stands open on daylight, under its EXIT sign; on the left, the little table under its red checked cloth; on the right, the red trunk with its lock of three windows, under a rail with a ladle, a turner and a whisk."},
        {.closeUp = 72, .says = "The tin can, close. A tin can with a green label of peas, its lid shut."},
        {.closeUp = 73, .says = "The tin can, opened. Its lid is cut round and bent back, and a brass key lies in its mouth."},
        {.closeUp = 74, .says = "The glass tank, close. A square glass jar with a narrow neck, empty; its foot is frosted, and three round shapes lie blurred behind the frost."},
        {.closeUp = 75, .says = "The glass tank with the funnel, close. The funnel sits in its narrow neck; the tank is empty, and three round shapes lie blurred behind its frosted foot."},
        {.closeUp = 76, .says = "The filled tank, close. Water fills it, the funnel in its neck; three floats have risen to the water's top, left to right: red, green, blue."},
    },
    .objects = {
        {.object = "s11_mskfunnel", .says = "A red funnel stands on the checked cloth."},
        {.object = "s11_mskopener", .says = "A can opener lies on the kitchen table."},
        {.object = "s11_msklock", .says = "The windows of the trunk's lock now show red, green and blue."},
        {.object = "s11_mskdoor", .says = "The exit door stands open."},
        {.object = "s11_1box", .says = "Open the crate"},
        {.object = "s11_xbox", .says = "Close the crate"},
        {.object = "s11_2box", .says = "Open the trunk"},
        {.object = "s11_cbox", .says = "Close the trunk"},
        {.object = "s11_1safe", .says = "Open the fridge"},
        {.object = "s11_xsafe", .says = "Close the fridge"},
        {.object = "s11_opendoor", .says = "Open the door"},
        {.object = "s11_opendoor", .says = "Go to the open door", .flag = "key2_test_11"},
        {.object = "s11_useopener", .says = "Open the can with the can opener"},
        {.object = "s11_usefunnel", .says = "Set the funnel in the tank's neck"},
        {.object = "s11_usebottles", .says = "Pour the bottles of water into the funnel"},
    },
    .items = {
        {.item = "opener", .says = "can opener"},
        {.item = "funnel", .says = "red funnel"},
        {.item = "bottles", .says = "bottles of water"},
        {.item = "tank", .says = "glass tank"},
        {.item = "tank2", .says = "glass tank with a funnel"},
        {.item = "tank3", .says = "filled glass tank"},
        {.item = "can", .says = "tin can"},
        {.item = "can2", .says = "open tin can"},
        {.item = "key2", .says = "door key"},
    },
};

// clang-format on
