// Room 03 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 41, .says = "A pink room with striped wallpaper and a blue rug. Ahead, a wooden door; on the wall right of it, a green EXIT sign over a small brass plate with three sliders, and higher up, a shelf. Left of the door, a landscape picture. In the front left corner, a wooden crate; in the front right corner, an open cardboard carton. A round arrow on the floor turns you round."},
        {.scene = 42, .says = "The wooden crate. It stands against the wall, a potted plant on its left and a landscape picture above it on the right."},
        {.scene = 43, .says = "The crate, open. A grey rock lies inside. An arrow on the right leads to the door; a round arrow turns you round."},
        {.scene = 44, .says = "The crate, open. It is empty. An arrow on the right leads to the door; a round arrow turns you round."},
        {.scene = 45, .says = "The carton. An open cardboard carton under a window with blue curtains; a red ball lies in it."},
        {.scene = 46, .says = "The carton. An open cardboard carton under a window with blue curtains, empty."},
        {.scene = 47, .says = "The wall left of the door. A landscape picture, and the door on the right."},
        {.scene = 48, .says = "The wall left of the door. A landscape picture, and the door on the right."},
        {.scene = 49, .says = "The high shelf. A narrow shelf high on the wall right of the door, far out of reach from the floor; below it, the EXIT sign and the slider plate."},
        {.scene = 50, .says = "The high shelf. A narrow shelf high on the wall right of the door; below it, the EXIT sign and the slider plate."},
        {.scene = 51, .says = "The high shelf. A narrow shelf high on the wall right of the door; below it, the EXIT sign and the slider plate."},
        {.scene = 52, .says = "The top of the ladder. The shelf is at arm's length; a green lantern with a glass globe stands on it."},
        {.scene = 53, .says = "The top of the ladder. The shelf is at arm's length, and bare."},
        {.scene = 54, .says = "The wall behind you. A window with blue curtains, a sea picture, a potted plant, and a blue rug; a brown leather bag with a brass keyhole lies on the rug."},
        {.scene = 55, .says = "The wall behind you. A window with blue curtains, a sea picture, a potted plant, and a bare blue rug."},
        {.scene = 56, .says = "The slider lock. Three sliders side by side on a brass plate, each on a track of five marks; mark 0 is the lowest, and each starts there. A green tick button on their right."},
        {.scene = 57, .says = "The door. A wooden door; on the wall right of it, a green EXIT sign over a brass plate with three small sliders. A landscape picture on its left."},
        {.scene = 58, .says = "The door. Daylight shines in through it; the EXIT sign and the slider plate on the wall right of it."},
        {.closeUp = 8, .says = "The ball, close. A shiny red ball with a white band round it."},
        {.closeUp = 9, .says = "The ball, cut open. A silver key lies in the slit."},
        {.closeUp = 10, .says = "The bag, close. A brown leather bag, shut, with a brass keyhole in its clasp."},
        {.closeUp = 11, .says = "The bag, open. A flat yellow balloon sticks out of its mouth."},
        {.closeUp = 12, .says = "The balloon, close. A flat yellow balloon, crumpled."},
        {.closeUp = 13, .says = "The balloon, blown up. Printed on it, three sliders, each on a track of five marks; counting the lowest mark as 0, the first stands at mark 2, the second at mark 3, the third at mark 1."},
        {.closeUp = 14, .says = "The lantern, close. A green lantern with a glass globe round its candle."},
        {.closeUp = 15, .says = "The lantern, broken. Its glass is smashed into sharp shards."},
    },
    .objects = {
        {.object = "s03_msk1", .says = "A wooden ladder leans against the wall left of the door."},
        {.object = "s03_msk1", .says = "The ladder still leans against the wall left of the door, out of this view.", .scene = 49},
        {.object = "s03_msk2", .says = "A wooden ladder stands under the high shelf."},
        {.object = "s03_msk3", .says = "A lantern stands on the high shelf."},
        {.object = "s03_msk4", .says = "The door stands open."},
        {.object = "s03_msk5", .says = "The three sliders stand at marks 2, 3 and 1."},
        {.object = "s03_msk6", .says = "The wooden crate in the front left corner stands open, empty."},
        {.object = "s03_msk6", .says = "Its lid stands open; it is empty.", .scene = 42},
        {.object = "s03_owood", .says = "Look into the crate"},
        {.object = "s03_useladder", .says = "Set the ladder up under the shelf"},
        {.object = "s03_1door", .says = "Open the door"},
        {.object = "s03_1door", .says = "Go to the open door", .flag = "iind_03"},
        {.object = "s03_uselamp2", .says = "Cut the ball open"},
        {.object = "s03_usekey1", .says = "Unlock the bag"},
        {.object = "s03_usekey1", .says = "Open the bag", .flag = "key1_test_03"},
        {.object = "s03_xbag", .says = "Close the bag"},
        {.object = "s03_oballon", .says = "Blow the balloon up"},
        {.object = "s03_userock", .says = "Smash the lantern's glass"},
    },
    .items = {
        {.item = "rock", .says = "rock"},
        {.item = "ball", .says = "red ball"},
        {.item = "ball2", .says = "cut ball"},
        {.item = "key1", .says = "silver key"},
        {.item = "ladder", .says = "ladder"},
        {.item = "lamp", .says = "lantern"},
        {.item = "lamp2", .says = "broken lantern"},
        {.item = "bag", .says = "leather bag"},
        {.item = "ballon", .says = "flat balloon"},
        {.item = "ballon2", .says = "blown-up balloon"},
    },
};

// clang-format on
