// Room 01 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 20, .says = "A cosy study with striped wallpaper. Ahead, a wooden door with a brass keyhole under a red lamp; on the left, a tall bookcase; on the right, a shelf of books and a window."},
        {.scene = 21, .says = "The right-hand wall. A window with red curtains, a sea picture and a bookshelf; a hammer lies on the low table."},
        {.scene = 22, .says = "The right-hand wall. A window with red curtains, a sea picture, a bookshelf and an empty low table."},
        {.scene = 23, .says = "The left-hand wall. A tall bookcase; a small wooden box stands on the floor beside it."},
        {.scene = 24, .says = "The left-hand wall. A tall bookcase, and bare floor beside it."},
        {.scene = 25, .says = "The door. A wooden door with a brass keyhole."},
        {.scene = 26, .says = "The open door. Daylight beyond it."},
        {.closeUp = 2, .says = "The small box, close. Shut tight all round, with no lid and no keyhole."},
        {.closeUp = 3, .says = "The broken box, close. Its boards lie apart; a golden key lies inside."},
    },
    .objects = {
        {.object = "s01_msk1", .says = "A small wooden box stands on the floor on the left."},
        {.object = "s01_msk2", .says = "The door stands open."},
        {.object = "s01_opendoor", .says = "Unlock the door"},
        {.object = "s01_opendoor", .says = "Go to the open door", .flag = "key2_test_01"},
        {.object = "s01_usehammer", .says = "Hit the box"},
    },
    .items = {
        {.item = "hammer", .says = "hammer"},
        {.item = "box", .says = "small wooden box"},
        {.item = "box2", .says = "broken box"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
