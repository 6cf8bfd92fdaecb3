// Room 10 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 170, .says = "A washroom, white tiles below pale striped wallpaper, an orange lamp hanging from the ceiling. On the left, a low chest with two drawers under an oval mirror; in the middle of the back wall, a wooden wall closet with three round lamps on its door, beside a towel rail with a shelf under it; on the right, the exit door under a green EXIT sign, a lock of four digit wheels on it. An orange rug lies on the floor."},
        {.scene = 171, .says = "The closet and the towel rack. On the left, a wooden wall closet with a brass knob and three round lamps in a row on its door. On the right, a brass towel rail, a white shelf under it."},
        {.scene = 172, .says = "The closet and the towel rack, the closet open. The closet's door stands open to the left; a blue lighter stands on its middle shelf. On the right, the towel rail, the shelf under it."},
        {.scene = 173, .says = "The closet and the towel rack, the closet open. The closet's door stands open to the left; its shelves are empty. On the right, the towel rail, the shelf under it."},
        {.scene = 174, .says = "The closet's lamp lock, close. Three round lamps in a row on a brass plate, and an Open button below them."},
        {.scene = 175, .says = "The low chest. A low wooden chest with two drawers side by side, an oval mirror above it; the left drawer has a keyhole under its handle."},
        {.scene = 176, .says = "The low chest, its left drawer open. The left drawer stands pulled out; a black mobile phone stands up in it. The right drawer is shut."},
        {.scene = 177, .says = "The low chest, its left drawer open. The left drawer stands pulled out, empty. The right drawer is shut."},
        {.scene = 178, .says = "The low chest, its right drawer open. The right drawer stands pulled out; a teddy bear sits in it. The left drawer, with its keyhole, is shut."},
        {.scene = 179, .says = "The low chest, its right drawer open. The right drawer stands pulled out; a pink perfume bottle stands in it. The left drawer, with its keyhole, is shut."},
        {.scene = 180, .says = "The low chest, its right drawer open. The right drawer stands pulled out, empty. The left drawer, with its keyhole, is shut."},
        {.scene = 181, .says = "The door's digit lock, close. Four digit wheels in a row on a brass plate, and an Open button below them."},
        {.scene = 182, .says = "The exit door. A wooden door under a green EXIT sign, with a brass knob and, below it, a lock of four digit wheels."},
        {.scene = 183, .says = "The exit door, open. Daylight beyond it."},
        {.closeUp = 60, .says = "The towel, close. A plain orange towel, two white stripes near its hem."},
        {.closeUp = 61, .says = "The scented towel, close. Three round lamps have come out on it in a row, dots under each, left to right: the first glows bright yellow, three dots; the second barely glows, one dot; the third glows half bright, two dots."},
        {.closeUp = 62, .says = "The teddy bear, close. A brown teddy bear with a zip across its tummy."},
        {.closeUp = 63, .says = "The teddy bear, unzipped. Its tummy opens on a round pocket holding a charging plug, a lightning sign over it."},
        {.closeUp = 64, .says = "The teddy bear, the mobile inside. The mobile lies in the bear's tummy pocket, its screen lit green."},
        {.closeUp = 65, .says = "The soap, close. A pale green bar of soap."},
        {.closeUp = 66, .says = "The soap, scrubbed. Bubbles sit on it; through its worn top, a key shows inside."},
        {.closeUp = 67, .says = "The soap, warmed. It runs down in drips; the key shows inside it."},
        {.closeUp = 68, .says = "The melted soap, close. A pale green puddle; a small silver key lies in it."},
        {.closeUp = 69, .says = "The mobile, close. A black mobile phone, its screen dark."},
        {.closeUp = 70, .says = "The mobile, switched on. Its screen shows only an empty red battery."},
        {.closeUp = 71, .says = "The mobile, awake. Its screen shows four digits, top to bottom: 3, 5, 1, 6."},
    },
    .objects = {
        {.object = "s10_msktowel", .says = "An orange towel hangs on the rail."},
        {.object = "s10_msksoap", .says = "A pale green bar of soap lies on the shelf under the rail."},
        {.object = "s10_mskbrush", .says = "A scrubbing brush lies on the shelf under the rail."},
        {.object = "s10_msklamps", .says = "The closet's three lamps glow as they were set: the first bright, the second faint, the third half bright."},
        {.object = "s10_mskdoor", .says = "The exit door stands ajar."},
        {.object = "s10_mskperfume", .says = "A pink perfume bottle peeps out behind the bear."},
        {.object = "s10_2drwr", .says = "Open the right drawer"},
        {.object = "s10_1drwr", .says = "Open the left drawer"},
        {.object = "s10_xdrwr", .says = "Close the drawer"},
        {.object = "s10_1closet", .says = "Open the closet"},
        {.object = "s10_xcloset", .says = "Close the closet"},
        {.object = "s10_1door", .says = "Open the door"},
        {.object = "s10_useperfume", .says = "Spray the perfume on the towel"},
        {.object = "s10_obear", .says = "Unzip the bear"},
        {.object = "s10_usemobile", .says = "Put the mobile into the bear"},
        {.object = "s10_gomobile", .says = "Look at the mobile's screen"},
        {.object = "s10_usebrush", .says = "Scrub the soap"},
        {.object = "s10_uselighter", .says = "Warm the soap with the lighter"},
        {.object = "s10_uselighter2", .says = "Melt the soap"},
        {.object = "s10_omobile", .says = "Switch the mobile on"},
    },
    .items = {
        {.item = "towel", .says = "orange towel"},
        {.item = "towel2", .says = "scented towel"},
        {.item = "brush", .says = "scrubbing brush"},
        {.item = "lighter", .says = "lighter"},
        {.item = "bear", .says = "teddy bear"},
        {.item = "perfume", .says = "perfume bottle"},
        {.item = "soap", .says = "bar of soap"},
        {.item = "soap2", .says = "melted soap"},
        {.item = "key1", .says = "small key"},
        {.item = "mobile", .says = "mobile phone", .after = "mobile phone, charged"},
        {.item = "mobile2", .says = "flat mobile phone"},
    },
};

// clang-format on
