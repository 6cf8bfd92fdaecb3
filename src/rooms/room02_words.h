// Room 02 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 28, .says = "A green study with striped wallpaper and an oval rug. Ahead, a wooden door with a brass keyhole, a sea picture on its left and a shelf of books on its right; on the left, a tall stand; on the right, a coffin with a gold cross, and a wooden crate beside it."},
        {.scene = 29, .says = "The stand on the left. A clay vase stands on its top."},
        {.scene = 30, .says = "The stand on the left. Nothing stands on its top."},
        {.scene = 31, .says = "The wall with the coffin. On the left, a tall coffin with a gold cross; in the middle, a wooden crate under a sea picture; on the right, a tall wooden closet, shut, and a potted plant beside it."},
        {.scene = 32, .says = "The closet, open. A golden key lies on the lower of its two shelves."},
        {.scene = 33, .says = "The closet, open. Its shelves are empty."},
        {.scene = 34, .says = "The closet's lock. Three symbol wheels in a row, and a green tick button on their right."},
        {.scene = 35, .says = "The crate. A wooden crate, its lid shut, between the coffin and the closet."},
        {.scene = 36, .says = "The crate, open. A dusty sheet of paper lies inside."},
        {.scene = 37, .says = "The crate, open. It is empty."},
        {.scene = 38, .says = "The door. A wooden door with a brass keyhole, a sea picture on its left and a shelf of books on its right."},
        {.scene = 39, .says = "The open door. Daylight beyond it."},
        {.closeUp = 4, .says = "The vase, close. A clay vase with two pale bands, standing upright."},
        {.closeUp = 5, .says = "The vase, moved aside. A paintbrush lies where it stood."},
        {.closeUp = 6, .says = "The paper, close. Dust lies thick all over it, hiding whatever is on it."},
        {.closeUp = 7, .says = "The brushed paper, close. Three symbols, numbered 1 to 3: a green triangle, a violet cross, a red heart."},
    },
    .objects = {
        {.object = "s02_msk1", .says = "A clay vase stands on the stand on the left."},
        {.object = "s02_msk2", .says = "The door stands open."},
        {.object = "s02_1closet", .says = "Open the closet"},
        {.object = "s02_xcloset", .says = "Close the closet"},
        {.object = "s02_1box", .says = "Open the crate"},
        {.object = "s02_xbox", .says = "Close the crate"},
        {.object = "s02_opendoor", .says = "Unlock the door"},
        {.object = "s02_opendoor", .says = "Go to the open door", .flag = "key2_test_02"},
        {.object = "s02_ovase", .says = "Move the vase aside"},
        {.object = "s02_usebrush", .says = "Brush the paper"},
    },
    .items = {
        {.item = "vase", .says = "clay vase"},
        {.item = "brush", .says = "paintbrush"},
        {.item = "paper", .says = "dusty paper"},
        {.item = "paper2", .says = "brushed paper"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
