// Room 16 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 290, .says = "A tea room with striped wallpaper, a green lamp hanging from the ceiling. Ahead, the exit door with a brass keyhole, a landscape picture on the wall to its left. Right of the door, a tall tea rack: three tea caddies on its top shelf, two potted plants below them, and at its foot a drawer with a lock of three windows. At the front left, a low chest with a green box on it, a row of five letter wheels on the box's front; at the front right, a small tea table."},
        {.scene = 291, .says = "The tea table. A green teapot stands on it, steam rising from its spout."},
        {.scene = 292, .says = "The tea table. Its top is bare."},
        {.scene = 293, .says = "The chest. A green box with a lid stands on it, a row of five letter wheels on its front."},
        {.scene = 294, .says = "The box, open. Its lid stands up, and a golden key lies inside. The wheels on its front read C, A, L, O, R."},
        {.scene = 295, .says = "The box, open. Its lid stands up; it is empty inside. The wheels on its front read C, A, L, O, R."},
        {.scene = 296, .says = "The box's letter lock. Five letter wheels in a row, each turning on a tap, and a green button with a tick below them."},
        {.scene = 297, .says = "The tea rack. Three tea caddies stand on its top shelf, left to right: blue, yellow, red. Two potted plants on the shelf below; at its foot, a drawer with a lock of three windows on its front. At the left, the edge of the exit door."},
        {.scene = 298, .says = "The rack's drawer, open. A white cup with a wide dark band round it stands inside. The drawer's lock shows blue, yellow and red; the caddies stand on the top shelf above. At the left, the edge of the exit door."},
        {.scene = 299, .says = "The rack's drawer, open. It is empty. The drawer's lock shows blue, yellow and red; the caddies stand on the top shelf above. At the left, the edge of the exit door."},
        {.scene = 300, .says = "The drawer's colour lock. Three windows in a row, each changing its colour on a tap, and a green button with a tick below them."},
        {.scene = 301, .says = "The door. The exit door with a brass keyhole, a landscape picture on the wall to its left; the tea rack stands on its right."},
        {.scene = 302, .says = "The open door. Daylight beyond it; the tea rack stands on its right."},
        {.closeUp = 99, .says = "The cup, close. A white cup, empty, with a wide dark band round it."},
        {.closeUp = 100, .says = "The cup of tea, close. Hot tea steams in it, and its band has turned orange and shows five letters: C, A, L, O, R."},
    },
    .objects = {
        {.object = "s16_msk1", .says = "A green teapot stands on the tea table."},
        {.object = "s16_msklock", .says = "The lock on the rack's drawer shows blue, yellow and red."},
        {.object = "s16_mskword", .says = "The letter wheels on the box read C, A, L, O, R."},
        {.object = "s16_mskdoor", .says = "The door stands open."},
        {.object = "s16_1box", .says = "Open the box"},
        {.object = "s16_xbox", .says = "Close the box"},
        {.object = "s16_1drwr", .says = "Open the drawer"},
        {.object = "s16_xdrwr", .says = "Close the drawer"},
        {.object = "s16_opendoor", .says = "Open the door"},
        {.object = "s16_opendoor", .says = "Go to the open door", .flag = "key2_test_16"},
        {.object = "s16_usepot", .says = "Pour the tea into the cup"},
    },
    .items = {
        {.item = "pot", .says = "teapot"},
        {.item = "cup", .says = "empty cup"},
        {.item = "cup2", .says = "cup of tea"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
