// Room 20 told in words (content/words.h).
#pragma once

#include "content/words.h"

// clang-format off

const Words kWords{
    .views = {
        {.scene = 367, .says = "A concrete garage in slate blue under yellow strip lights. In the far wall on the left, the round-topped mouth of a tunnel; in the middle, a red car seen from the side, its front at the left, at its back a number plate with four little blue bars in tubes marked in quarters, filled, left to right, to 4, 3, 2 and 3 quarters; on the right, the exit door under an EXIT sign, a keyhole below its knob. At the front, two steel boxes with black and yellow hazard bands: the left-hand one with a gauge of four glass tubes on its front, the right-hand one with a lock of three digit wheels."},
        {.scene = 368, .says = "The left-hand box. A steel box on the floor, its lid shut, a black and yellow hazard band along its foot; on its front, a gauge of four glass tubes."},
        {.scene = 369, .says = "The left-hand box, open. Its lid stands up behind it; a black car remote with a red and a grey button lies inside."},
        {.scene = 370, .says = "The left-hand box, open. Its lid stands up behind it; it is empty."},
        {.scene = 371, .says = "The left-hand box's lock. Four glass tubes in a row on a brass plate, each marked at its foot and at every quarter up to its top, with a blue bar at its foot that rises a quarter at each tap on the tube; a green tick button below."},
        {.scene = 372, .says = "The red car. Seen from the side, its front at the left: the front wheel's hub held by a brass nut; a door in the middle with a handle; at the back a number plate with four little blue bars in tubes marked in quarters, filled, left to right, to 4, 3, 2 and 3 quarters. A dark oil stain on the floor below."},
        {.scene = 373, .says = "The red car. Seen from the side, its front at the left: the front wheel's nut is off, its hub bare; a door in the middle with a handle; at the back a number plate with four little blue bars in tubes marked in quarters, filled, left to right, to 4, 3, 2 and 3 quarters. A dark oil stain on the floor below."},
        {.scene = 374, .says = "The driver's seat. Inside the car: the windscreen above, a red dashboard, and ahead the black steering wheel with three spokes and a red hub."},
        {.scene = 375, .says = "The driver's seat, the steering wheel turned. A flap low on the dashboard at the right has dropped open, and a coiled orange wire with a two-pin plug lies in the hollow behind it."},
        {.scene = 376, .says = "The driver's seat, the steering wheel turned. A flap low on the dashboard at the right has dropped open; the hollow behind it is empty."},
        {.scene = 377, .says = "The right-hand box. A steel box on the floor, its lid shut, a black and yellow hazard band along its foot; on its front, a brass lock of three digit wheels."},
        {.scene = 378, .says = "The right-hand box, open. Its lid stands up behind it; a brass key lies inside."},
        {.scene = 379, .says = "The right-hand box, open. Its lid stands up behind it; it is empty."},
        {.scene = 380, .says = "The right-hand box's lock. Three digit wheels in a row on a brass plate; a green tick button below."},
        {.scene = 381, .says = "The tunnel. A dark passage; on its left-hand wall, an electrical panel with a hazard band and a lightning sign, a screw at each corner and one big slotted screw at its foot. Its far end is black."},
        {.scene = 382, .says = "The tunnel. Its lights are on along the ceiling. On its left-hand wall, the electrical panel, and beside it a switch with its red handle up; on the far wall, painted large in red: 255."},
        {.scene = 383, .says = "The electrical panel. A steel cover with a black and yellow hazard band and a lightning sign, a screw at each corner and a big screw with a wide slot at its foot."},
        {.scene = 384, .says = "The safe behind the panel. A small steel safe with a dial and a three-spoked handle, shut."},
        {.scene = 385, .says = "The safe, open. Its door swung open to the left; inside, a white socket with two holes, empty."},
        {.scene = 386, .says = "The safe, open. Its door swung open to the left; the orange wire is plugged into the socket inside and runs out to the right."},
        {.scene = 387, .says = "The exit door. A wooden door with a brass knob and a keyhole below it."},
        {.scene = 388, .says = "The exit door, open. Daylight beyond it."},
    },
    .objects = {
        {.object = "s20_msktunnel", .says = "The tunnel is lit inside."},
        {.object = "s20_mskdoor", .says = "The exit door stands open."},
        {.object = "s20_msknut", .says = "The car's front wheel has lost its nut."},
        {.object = "s20_msklvl", .says = "The left-hand box's bars stand filled to 4, 3, 2 and 3 quarters.", .scene = 367},
        {.object = "s20_msklvl", .says = "Its bars stand filled to 4, 3, 2 and 3 quarters."},
        {.object = "s20_mskcode", .says = "The right-hand box's wheels stand at 2, 5, 5.", .scene = 367},
        {.object = "s20_mskcode", .says = "Its wheels stand at 2, 5, 5."},
        {.object = "s20_mskwrench", .says = "A wrench lies on the floor to the right of the left-hand box.", .scene = 367},
        {.object = "s20_mskwrench", .says = "A wrench lies on the floor beside the box, on the right."},
        {.object = "s20_msksd", .says = "A screwdriver with a yellow handle lies on the floor beside the box, on the right."},
        {.object = "s20_mskpanel", .says = "The panel's cover is off: behind it stands a small steel safe."},
        {.object = "s20_mskcable", .says = "An orange wire runs out of the safe's right side.", .scene = 384},
        {.object = "s20_mskcable", .says = "An orange wire runs from the safe down to the foot of the switch beside the panel."},
        {.object = "s20_1box", .says = "Open the box"},
        {.object = "s20_xbox", .says = "Close the box"},
        {.object = "s20_2box", .says = "Open the box"},
        {.object = "s20_cbox", .says = "Close the box"},
        {.object = "s20_usewrench", .says = "Undo the wheel's nut"},
        {.object = "s20_userem", .says = "Open the car's door"},
        {.object = "s20_wheel", .says = "Turn the steering wheel"},
        {.object = "s20_wheel2", .says = "Turn the steering wheel back"},
        {.object = "s20_usesd", .says = "Undo the panel's screw"},
        {.object = "s20_1safe", .says = "Open the safe"},
        {.object = "s20_usewire", .says = "Plug the wire into the socket"},
        {.object = "s20_xsafe", .says = "Close the safe"},
        {.object = "s20_swit", .says = "Throw the switch"},
        {.object = "s20_opendoor", .says = "Unlock the door"},
        {.object = "s20_opendoor", .says = "Open the door", .flag = "key2_test_20"},
    },
    .items = {
        {.item = "wrench", .says = "wrench"},
        {.item = "sd", .says = "screwdriver"},
        {.item = "rem", .says = "car remote"},
        {.item = "wire", .says = "orange wire"},
        {.item = "key2", .says = "brass key"},
    },
};

// clang-format on
