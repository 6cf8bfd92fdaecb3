// Room 04 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 60, .says = "A blue room with striped wallpaper and a red rug. Ahead, a wooden door, a sea picture on the wall to its left. On the left, an open rack: a red vase and four books on its upper shelf, a small safe with a dial on its lower one. In the front right corner, a wicker basket."},
        {.scene = 61, .says = "The rack. On its upper shelf, a red vase with a lid and four books; on its lower shelf, a small grey safe with a dial and a three-spoked handle."},
        {.scene = 62, .says = "The rack, the vase's lid off. A silver key lies on the upper shelf beside the vase, its lid at the shelf's edge. Below, the safe, shut."},
        {.scene = 63, .says = "The rack, the vase's lid off. The vase is empty, its lid at the shelf's edge. Below, the safe, shut."},
        {.scene = 64, .says = "The rack, the safe open. An orange bag with a four-digit lock lies in the safe. Above, the red vase with its lid on, and four books."},
        {.scene = 65, .says = "The rack, the safe open and empty. Above, the red vase with its lid on, and four books."},
        {.scene = 66, .says = "The basket. A wicker basket lined with a red cloth; a rolled note lies on the cloth."},
        {.scene = 67, .says = "The basket. A wicker basket lined with a red cloth, empty."},
        {.scene = 68, .says = "The picture. A sea picture in a gold frame, a sailing boat at sunset, hanging left of the door."},
        {.scene = 69, .says = "The closet behind the picture. A small wooden closet, shut, set into the wall; the picture leans against the wall below it on the left."},
        {.scene = 70, .says = "The closet, open. A knife lies in its middle compartment."},
        {.scene = 71, .says = "The closet, open. It is empty."},
        {.scene = 72, .says = "The metal plate. A metal plate with a yellow lightning bolt, held to the wall right of the door by four screws."},
        {.scene = 73, .says = "The switch box. A grey metal box set into the wall right of the door, its little door shut; the unscrewed plate leans against the wall below on the right."},
        {.scene = 74, .says = "The switch box, open. Inside, an empty socket with two brass contacts, and a dark lamp above it."},
        {.scene = 75, .says = "The switch box, open. A switch sits in the socket, its red-knobbed lever down; the lamp above it is dark."},
        {.scene = 76, .says = "The switch box, open. The switch's lever is up, and the lamp above it glows green."},
        {.scene = 77, .says = "The door. A wooden door, shut, with a sea picture on its left; the rack's edge and its safe at the far left, and the wicker basket in the front right corner."},
        {.scene = 78, .says = "The open door. Daylight beyond it."},
        {.closeUp = 16, .says = "The ball, close. A shiny red ball with a white band round it."},
        {.closeUp = 17, .says = "The ball, cut open. A screwdriver with a yellow handle lies in the slit."},
        {.closeUp = 18, .says = "The bag, close. An orange leather bag, shut, with a four-digit combination lock on its clasp."},
        {.closeUp = 19, .says = "The bag, open. A switch with a red-knobbed lever lies inside."},
        {.closeUp = 20, .says = "The bag's lock. Four number wheels side by side, and an Open button below them."},
        {.closeUp = 21, .says = "The note, close. A drawing of a padlock with four wheels, each showing a question mark; below it, a round arrow and the words: turn over."},
        {.closeUp = 22, .says = "The back of the note. Four red digits on drawn number wheels, in order: 4, 7, 5, 3."},
    },
    .objects = {
        {.object = "s04_mskball", .says = "A red ball lies on the rug."},
        {.object = "s04_mskplate", .says = "A metal plate with a lightning bolt is screwed to the wall right of the door."},
        {.object = "s04_mskbox", .says = "A grey switch box is set into the wall right of the door, its plate taken off."},
        {.object = "s04_mskhint", .says = "A rolled note lies in the basket."},
        {.object = "s04_ovase", .says = "Lift the vase's lid"},
        {.object = "s04_xvase", .says = "Put the lid back on the vase"},
        {.object = "s04_1safe", .says = "Open the safe"},
        {.object = "s04_xsafe", .says = "Close the safe"},
        {.object = "s04_opic", .says = "Take the picture off the wall"},
        {.object = "s04_1closet", .says = "Unlock the closet"},
        {.object = "s04_1closet", .says = "Open the closet", .flag = "key1_test_04"},
        {.object = "s04_xcloset", .says = "Close the closet"},
        {.object = "s04_usesd", .says = "Unscrew the plate"},
        {.object = "s04_1box", .says = "Open the switch box"},
        {.object = "s04_xbox", .says = "Close the switch box"},
        {.object = "s04_useswitch", .says = "Fit the switch into the socket"},
        {.object = "s04_act", .says = "Throw the switch"},
        {.object = "s04_1door", .says = "Open the door"},
        {.object = "s04_useknife", .says = "Cut the ball open"},
        {.object = "s04_obag", .says = "Open the bag"},
        {.object = "s04_xbag", .says = "Close the bag"},
        {.object = "s04_ohint", .says = "Turn the note over"},
        {.object = "s04_xhint", .says = "Turn the note back over"},
    },
    .items = {
        {.item = "ball", .says = "red ball"},
        {.item = "ball2", .says = "cut ball"},
        {.item = "sd", .says = "screwdriver"},
        {.item = "key1", .says = "silver key"},
        {.item = "bag", .says = "orange bag", .after = "open orange bag"},
        {.item = "hint", .says = "note"},
        {.item = "knife", .says = "knife"},
        {.item = "switch", .says = "switch"},
    },
};

// clang-format on
