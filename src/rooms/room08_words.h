// Room 08 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 135, .says = "A sage-green bedroom with striped wallpaper and a red lamp hanging from the ceiling. Ahead on the far wall, the exit door under a green EXIT sign, a diamond-shaped socket in its middle and a small landscape picture to its left; right of the door, a tall clock whose lower part is a cupboard with two brass dials on it. At the front left, a bed with a checked red quilt and a bedside lamp on a nightstand; at the front right, a low rack with a cupboard, a small letter lock on its door. A red rug lies on the floor."},
        {.scene = 136, .says = "The bed. A white pillow lies at its head and a checked red quilt over its foot. Beside it, a nightstand with a potted plant on its lower shelf; on top stands a lamp whose wooden foot is a little drawer with a brass knob."},
        {.scene = 137, .says = "The bed, the lamp's drawer open. The little drawer in the lamp's foot stands pulled out; a silver key lies in it. The pillow lies at the bed's head."},
        {.scene = 138, .says = "The bed, the lamp's drawer open. The little drawer in the lamp's foot stands pulled out, empty. The pillow lies at the bed's head."},
        {.scene = 139, .says = "The bed, its pillow pushed aside. The pillow lies pushed along the bed, onto the quilt; where it lay, a red book lies on the sheet. The lamp's little drawer is shut."},
        {.scene = 140, .says = "The bed, its pillow pushed aside. The pillow lies pushed along the bed, onto the quilt; where it lay, only a dent in the sheet. The lamp's little drawer is shut."},
        {.scene = 141, .says = "The rack. A few books stand at the right end of its top shelf. Below the shelf, a cupboard with a brass knob; on its door, a lock of four small letter wheels, each at A."},
        {.scene = 142, .says = "The rack, its cupboard open. The cupboard's door stands open to the left; on its floor stands a steel cage with a keyhole plate on its door, a little wooden box inside it."},
        {.scene = 143, .says = "The rack, its cupboard open. The cupboard's door stands open to the left; its shelves are empty."},
        {.scene = 144, .says = "The rack's letter lock, close. Four letter wheels in a row on a brass plate, and a green button with a tick below them."},
        {.scene = 145, .says = "The tall clock. Its face at the top, numbered 12, 3, 6 and 9, shows ten past ten. Its lower part is a cupboard with a brass knob; on its door, a brass plate with two dials, both pointing up. On the left, the exit door with its diamond-shaped socket."},
        {.scene = 146, .says = "The tall clock, its cupboard open. The cupboard's door stands open to the left; a golden key lies on its lower shelf. On the left, the exit door."},
        {.scene = 147, .says = "The tall clock, its cupboard open. The cupboard's door stands open to the left; its shelves are empty. On the left, the exit door."},
        {.scene = 148, .says = "The clock's dial lock, close. Two brass dials on a plate, each with a red pointer and a ring of twelve marks like a clock's hours, the mark at 12 o'clock bold; a green button with a tick below them."},
        {.scene = 149, .says = "The exit door. A wooden door under a green EXIT sign, with a brass handle; in its middle, an empty diamond-shaped socket in a brass frame. A landscape picture hangs on the left; on the right, the tall clock."},
        {.scene = 150, .says = "The exit door. A wooden door under a green EXIT sign, with a brass handle; a diamond sits in the socket in its middle. A landscape picture hangs on the left; on the right, the tall clock."},
        {.scene = 151, .says = "The exit door, open. Daylight beyond it. On the right, the tall clock."},
        {.closeUp = 45, .says = "The red book, close. A red hardcover book, shut, a brass frame and ring on its cover."},
        {.closeUp = 46, .says = "The red book, open. On the left page, a drawing of the rack's cupboard, its letter lock marked, and the words 'the rack'; on the right page, four letter wheels: E, Z, K, L."},
        {.closeUp = 47, .says = "The cage, close. A steel cage, its door shut, a steel keyhole plate on the door; a little wooden box with a keyhole stands inside."},
        {.closeUp = 48, .says = "The cage, open. Its door stands swung open to the left; the little wooden box stands inside."},
        {.closeUp = 49, .says = "The little wooden box, close. Its lid shut, brass corners and a brass keyhole plate on its front."},
        {.closeUp = 50, .says = "The little wooden box, open. Its lid is thrown back; a diamond lies on the velvet inside."},
        {.closeUp = 51, .says = "The tablet, close."},
    },
    .objects = {
        {.object = "s08_tabmc", .says = "Its screen holds one app: a round picture cut in four, and the words 'Tap to play'.", .state = 1},
        {.object = "s08_tabmc", .says = "The app shows a picture cut into twelve tiles, four to a row in three rows, many of them turned.", .state = 2},
        {.object = "s08_tabmc", .says = "Every tile stands upright: the picture shows the clock's dial plate with a little clock between its two dials: the first dial points at 9 o'clock, the second at 4 o'clock.", .state = 3},
        {.object = "s08_msktab", .says = "A tablet stands on the rack's top shelf."},
        {.object = "s08_msk1", .says = "A diamond sits in the exit door's socket."},
        {.object = "s08_opil", .says = "Push the pillow aside"},
        {.object = "s08_xpil", .says = "Put the pillow back"},
        {.object = "s08_olamp", .says = "Open the lamp's little drawer"},
        {.object = "s08_xlamp", .says = "Shut the lamp's little drawer"},
        {.object = "s08_1closet", .says = "Open the cupboard"},
        {.object = "s08_xcloset", .says = "Close the cupboard"},
        {.object = "s08_2closet", .says = "Open the cupboard"},
        {.object = "s08_ccloset", .says = "Close the cupboard"},
        {.object = "s08_usedia", .says = "Set the diamond into the socket"},
        {.object = "s08_1door", .says = "Open the door"},
        {.object = "s08_obook", .says = "Open the book"},
        {.object = "s08_xbook", .says = "Close the book"},
        {.object = "s08_usekey1", .says = "Unlock the cage"},
        {.object = "s08_usekey1", .says = "Open the cage", .flag = "key1_test_08"},
        {.object = "s08_xcage", .says = "Shut the cage's door"},
        {.object = "s08_usekey2", .says = "Unlock the little box"},
        {.object = "s08_usekey2", .says = "Open the little box", .flag = "key2_test_08"},
        {.object = "s08_qbox", .says = "Shut the box's lid"},
        {.object = "s08_folder1", .says = "Play the tablet's app"},
    },
    .items = {
        {.item = "key1", .says = "silver key"},
        {.item = "book", .says = "red book"},
        {.item = "tab", .says = "tablet"},
        {.item = "key2", .says = "golden key"},
        {.item = "cage", .says = "cage", .after = "open cage"},
        {.item = "cage2", .says = "little wooden box", .after = "open wooden box"},
        {.item = "dia", .says = "diamond"},
    },
};

// clang-format on
