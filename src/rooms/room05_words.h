// Room 05 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 80, .says = "A painter's study with striped wallpaper, a green oval rug and a green lamp hanging from the ceiling. Ahead, the exit door under a green EXIT sign, its keyhole under the knob. Left of the door, a light box on a small table, below a hanging scroll painted with bamboo; a wall socket beside it. Right of the door, a little pine tree growing from a wooden box with a knob. On the left, a low rack with a green book lying on top and two drawers; the right drawer has a small lock of three letters. On the floor at the right, a leather satchel."},
        {.scene = 81, .says = "The leather satchel. It lies shut on the floor beside the green rug."},
        {.scene = 82, .says = "The satchel, open. A coiled black cable with a plug lies in its mouth."},
        {.scene = 83, .says = "The satchel, open. It is empty."},
        {.scene = 84, .says = "The rack. A low wooden cabinet against the wall, a shut green book lying on its top, two drawers side by side below; the right drawer has a small lock of three letter wheels under its pull."},
        {.scene = 85, .says = "The rack, its book open. A blank sheet of paper lies between the pages. Below, the two drawers; the right one has a small lock of three letters."},
        {.scene = 86, .says = "The rack, its book open. Nothing lies between the pages. Below, the two drawers; the right one has a small lock of three letters."},
        {.scene = 87, .says = "The rack's right drawer, open. A golden key lies inside. Its lock reads M, E, N; the book lies shut on top and the left drawer is shut."},
        {.scene = 88, .says = "The rack's right drawer, open. It is empty. Its lock reads M, E, N; the book lies shut on top and the left drawer is shut."},
        {.scene = 89, .says = "The rack's left drawer, open. A square bottle of black ink stands inside. The book lies shut on top; the right drawer is shut, with its small lock of three letters."},
        {.scene = 90, .says = "The rack's left drawer, open. It is empty. The book lies shut on top; the right drawer is shut, with its small lock of three letters."},
        {.scene = 91, .says = "The right drawer's lock, close. Three letter wheels side by side on a brass plate, an arrow above each; a tap turns a wheel on. Below them, a button marked Open."},
        {.scene = 92, .says = "The light box on the table. A box with a frosted glass face sloping towards you, a bulb faint and unlit behind it, a brass push switch on its base and an empty inlet at its right; no cable joins it to anything. To its right, a wall socket. The foot of the bamboo scroll hangs above; the edge of the exit door shows at the right."},
        {.scene = 93, .says = "The light box on the table. A box with a frosted glass face sloping towards you, a bulb faint and unlit behind it, and a brass push switch on its base. To its right, a wall socket. The foot of the bamboo scroll hangs above; the edge of the exit door shows at the right."},
        {.scene = 94, .says = "The light box, lit. Its glass glows warm over the bright bulb; the brass switch on its base turns it off. To its right, the wall socket; at the right, the edge of the exit door."},
        {.scene = 95, .says = "The light box, lit. The glow shows what the ink hid: a small paper was stuck to the back of the sheet, and it lifts off now at the sheet's middle, three empty letter boxes and a red dot on it. The brass switch on the base turns the light off."},
        {.scene = 96, .says = "The light box, lit. The brass switch on its base turns it off. To its right, the wall socket; at the right, the edge of the exit door."},
        {.scene = 97, .says = "The exit door, the tree's box open. A wooden door with a brass knob and a keyhole, under a green EXIT sign. To its right, the little pine's box stands open on its hinged front; a paintbrush leans in its corner. At the left, the light box on its table and the wall socket."},
        {.scene = 98, .says = "The exit door, the tree's box open. A wooden door with a brass knob and a keyhole, under a green EXIT sign. To its right, the little pine's box stands open on its hinged front, empty. At the left, the light box on its table and the wall socket."},
        {.scene = 99, .says = "The exit door. A wooden door with a brass knob and a keyhole, under a green EXIT sign. To its right, the little pine tree grows from a wooden box whose front has a knob. At the left, the light box on its table and the wall socket."},
        {.scene = 100, .says = "The exit door, open. Daylight shines in through it. To its right, the little pine in its shut box; at the left, the light box on its table and the wall socket."},
        {.closeUp = 23, .says = "The bottle of ink, close. A square black bottle with a white label, capped."},
        {.closeUp = 24, .says = "The brush in the ink, close. The brush stands in the open bottle, its tip soaked black."},
        {.closeUp = 25, .says = "The blank sheet, close. A sheet of cream paper with one corner turned down; nothing is written or drawn on it."},
        {.closeUp = 26, .says = "The inked sheet, close. The whole sheet is washed dark with ink in broad brush strokes; nothing shows through it."},
        {.closeUp = 27, .says = "The small paper, close. In its top corner, a little picture of the rack's right drawer with its lock. Across its middle, three letter wheels in red, in order: M, E, N. A red dot in its top right corner."},
    },
    .objects = {
        {.object = "s05_mskwire", .says = "A black cable runs from the light box's base to the wall socket."},
        {.object = "s05_mskpaper2", .says = "The inked sheet lies on the light box's glass, a clean pale patch at its middle."},
        {.object = "s05_mskpaper2", .says = "The inked sheet lies dark on the glowing glass.", .scene = 95},
        {.object = "s05_mskpaper2", .says = "The inked sheet lies dark on the glowing glass, a clean pale patch at its middle where the small paper was stuck.", .scene = 96},
        {.object = "s05_mskdoor", .says = "The exit door stands open, daylight beyond it."},
        {.object = "s05_msklock", .says = "The lock on the rack's right drawer reads M, E, N."},
        {.object = "s05_obag", .says = "Open the satchel"},
        {.object = "s05_xbag", .says = "Close the satchel"},
        {.object = "s05_obook", .says = "Open the book"},
        {.object = "s05_xbook", .says = "Close the book"},
        {.object = "s05_1drwr", .says = "Open the left drawer"},
        {.object = "s05_2drwr", .says = "Open the right drawer"},
        {.object = "s05_xdrwr", .says = "Close the drawer"},
        {.object = "s05_usewire", .says = "Plug a cable into the light box and the socket"},
        {.object = "s05_olamp", .says = "Switch the light box on"},
        {.object = "s05_xlamp", .says = "Switch the light box off"},
        {.object = "s05_usepaper2", .says = "Lay a sheet on the glowing glass"},
        {.object = "s05_otree", .says = "Open the tree's box"},
        {.object = "s05_xtree", .says = "Close the tree's box"},
        {.object = "s05_opendoor", .says = "Open the door"},
        {.object = "s05_opendoor", .says = "Go to the open door", .flag = "key2_test_05"},
        {.object = "s05_usebrush", .says = "Dip the brush in the ink"},
        {.object = "s05_useink2", .says = "Brush ink over the sheet"},
    },
    .items = {
        {.item = "wire", .says = "cable"},
        {.item = "brush", .says = "paintbrush"},
        {.item = "ink", .says = "bottle of ink"},
        {.item = "ink2", .says = "brush in the ink"},
        {.item = "paper", .says = "blank sheet"},
        {.item = "paper2", .says = "inked sheet"},
        {.item = "paper3", .says = "small paper"},
        {.item = "key2", .says = "golden key"},
    },
};

// clang-format on
