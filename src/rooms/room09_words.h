// Room 09 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 153, .says = "A cloakroom with cream striped wallpaper and a blue lamp hanging from the ceiling; five hats sit on a long shelf high on the far wall. Along the far wall, left to right: a wooden wardrobe with a small lock where its doors meet, a navy hall stand with a round mirror and a drawer, the exit door under a green EXIT sign, and a small screen on the wall beside it. At the front left, a low rack with a drawer and folded towels below it; at the front right, a shoe bench with three pairs of shoes and a label under each. A blue oval rug lies on the floor."},
        {.scene = 154, .says = "The shoe bench. Three pairs stand on it, left to right: dark brown shoes, blue shoes, tan boots. Under each pair, a brass-framed label with a symbol, left to right: a pale blue moon, a red heart, a violet cross."},
        {.scene = 155, .says = "The rack. A low wooden rack: a drawer with a brass handle and a keyhole, and below it an open shelf with folded towels."},
        {.scene = 156, .says = "The rack, its drawer open. The drawer stands pulled out; a nail lies in it. Folded towels lie on the shelf below."},
        {.scene = 157, .says = "The rack, its drawer open. The drawer stands pulled out, empty. Folded towels lie on the shelf below."},
        {.scene = 158, .says = "The wardrobe. A tall wooden wardrobe with two doors; where they meet, a small lock of three symbol wheels. On the right, at the view's edge, the navy hall stand with its drawer and a lock of three numeral wheels."},
        {.scene = 159, .says = "The wardrobe, open. Both doors stand open; on the rail hang a pale blue shirt with a checked red patch on its chest and an empty hanger; below them, a shelf. On the right, at the view's edge, the navy hall stand."},
        {.scene = 160, .says = "The wardrobe, open. Both doors stand open; two empty hangers hang on the rail, a shelf below them. On the right, at the view's edge, the navy hall stand."},
        {.scene = 161, .says = "The wardrobe's symbol lock, close. Three symbol wheels in a row on a brass plate, and a green button with a tick on the right."},
        {.scene = 162, .says = "The hall stand. A navy hall stand: a striped tie and a hat hang on its hooks either side of a round mirror; under its shelf, a drawer with a lock of three numeral wheels on its front. On the right, the exit door."},
        {.scene = 163, .says = "The hall stand, its drawer open. The drawer stands pulled out, its lock showing III, II, IX; a navy present tied with a red ribbon stands in it. On the right, the exit door."},
        {.scene = 164, .says = "The hall stand, its drawer open. The drawer stands pulled out, empty, its lock showing III, II, IX. On the right, the exit door."},
        {.scene = 165, .says = "The hall stand's numeral lock, close. Three wheels in a row on a brass plate, and a green button with a tick on the right."},
        {.scene = 166, .says = "The screen beside the door. It shows a clock with two faces side by side and a little drawer in its foot; each face has one hand, and both hands point at 6 o'clock."},
        {.scene = 167, .says = "The exit door. A wooden door under a green EXIT sign, with a brass knob and a keyhole. On the right, a small screen on the wall shows a clock with two faces; on the left, the edge of the hall stand."},
        {.scene = 168, .says = "The exit door, open. Daylight beyond it. On the right, the small screen; on the left, the edge of the hall stand."},
        {.closeUp = 52, .says = "The shirt, close. A pale blue shirt; a checked red patch is stitched across its chest."},
        {.closeUp = 53, .says = "The shirt, its patch unpicked. The patch hangs loose by one corner; under it, three numeral wheels on the chest show III, II, IX."},
        {.closeUp = 54, .says = "The present, close. A navy box tied up with a red ribbon and a bow."},
        {.closeUp = 55, .says = "The present, its ribbon cut. The ribbon lies cut beside the navy box; its lid is on."},
        {.closeUp = 56, .says = "The present, open. Its lid stands up at the back; a golden key lies inside."},
        {.closeUp = 57, .says = "The little clock, close. A navy clock with two faces side by side, one hand on each, and a little drawer in its foot; a green button with a tick on the right."},
        {.closeUp = 58, .says = "The little clock, set. Both its hands point at 6 o'clock; the little drawer in its foot is shut."},
        {.closeUp = 59, .says = "The little clock, its drawer open. Both hands point at 6 o'clock; the drawer in its foot stands pulled out, a small silver key in it."},
    },
    .objects = {
        {.object = "s09_mskclock", .says = "A little clock with two faces stands on top of the rack."},
        {.object = "s09_mskkey1", .says = "A small key stays in the rack drawer's keyhole."},
        {.object = "s09_msksym", .says = "The wardrobe's lock shows a pale blue moon, a red heart and a violet cross."},
        {.object = "s09_mskrom", .says = "The hall stand's drawer lock shows III, II, IX."},
        {.object = "s09_mskkey2", .says = "The door key stays in the exit door's keyhole."},
        {.object = "s09_mskscissors", .says = "A pair of scissors lies on the wardrobe's shelf."},
        {.object = "s09_1drwr", .says = "Open the drawer"},
        {.object = "s09_xdrwr", .says = "Close the drawer"},
        {.object = "s09_1wd", .says = "Open the wardrobe"},
        {.object = "s09_xwd", .says = "Close the wardrobe"},
        {.object = "s09_2drwr", .says = "Open the drawer"},
        {.object = "s09_cdrwr", .says = "Close the drawer"},
        {.object = "s09_opendoor", .says = "Unlock the door"},
        {.object = "s09_opendoor", .says = "Open the door", .flag = "key2_test_09"},
        {.object = "s09_usenail", .says = "Unpick the patch"},
        {.object = "s09_usescissors", .says = "Cut the ribbon"},
        {.object = "s09_ogift", .says = "Open the present"},
        {.object = "s09_oclock", .says = "Open the clock's little drawer"},
    },
    .items = {
        {.item = "clock", .says = "little clock"},
        {.item = "clock2", .says = "little clock, set"},
        {.item = "key1", .says = "small key"},
        {.item = "nail", .says = "nail"},
        {.item = "scissors", .says = "scissors"},
        {.item = "shirt", .says = "patched shirt"},
        {.item = "shirt2", .says = "shirt, its patch unpicked"},
        {.item = "gift", .says = "present"},
        {.item = "gift2", .says = "untied present"},
        {.item = "key2", .says = "door key"},
    },
};

// clang-format on
