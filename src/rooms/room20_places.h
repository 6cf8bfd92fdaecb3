// Room 20's places: where each thing a player taps lies, named once for the room's table and
// its pictures, so a tap lands on what is drawn there.
//
// The main view looks into a garage under yellow strip lights: the tunnel's mouth in the far
// wall at the left, the red car in the middle, the exit door at the right; at the front box 1
// on the floor at the left and box 2 at the right.
#pragma once

#include "rooms/zoom.h"
#include "shell/content.h"
#include "shell/geometry.h"

namespace places20 {

// The main view.
constexpr double kFloor = 560;
constexpr Rect kTunnelFar{50, 250, 230, 310};
constexpr Rect kDoorFar{940, 210, 180, 350};
constexpr Rect kBox1Far{40, 590, 250, 120};
constexpr Rect kBox2Far{880, 590, 250, 120};
// The wrench lying on the floor beside box 1, as the box near shows it; the way to box 1 takes
// a tap on it too.
constexpr Rect kWrenchFar{300, 640, 110, 64};
constexpr Rect kBox1Way{kBox1Far.x, kBox1Far.y, kWrenchFar.x + kWrenchFar.w - kBox1Far.x,
                        kBox1Far.h};
// The boxes' locks on their fronts, as the main view sees them.
constexpr Rect kBox1LockFar{kBox1Far.x + kBox1Far.w * 0.35, kBox1Far.y + kBox1Far.h * 0.35,
                            kBox1Far.w * 0.3, kBox1Far.h * 0.3};
constexpr Rect kBox2LockFar{kBox2Far.x + kBox2Far.w * 0.3, kBox2Far.y + kBox2Far.h * 0.35,
                            kBox2Far.w * 0.4, kBox2Far.h * 0.3};

// A box near, on the floor: closed, its lock on its front; open, its lid stands up behind it.
constexpr Rect kBox{300, 340, 520, 300};
constexpr Rect kBoxLock{480, 430, 160, 90};
constexpr Rect kBoxLid{300, 120, 520, 220};
constexpr Rect kInBox{460, 350, 200, 90};       // what lies inside, on top of the open box
constexpr Rect kBesideBox{860, 560, 240, 110};  // what lies on the floor beside it

// Box 1's lock: four bars in glass tubes that fill from the bottom, the button below.
constexpr double kBarBottom = 520;
constexpr double kBarStart = 5;
constexpr double kBarFull = 137;
constexpr Rect levelBar(int k) {
  return {260 + (k - 1) * 170.0, kBarBottom - kBarStart, 120, kBarStart};
}
constexpr Rect levelTube(int k) {
  return {250 + (k - 1) * 170.0, kBarBottom - kBarFull - 10, 140, kBarFull + 20};
}
constexpr Rect kLevelEnter{500, 580, 180, 100};
constexpr Rect kLevelPlate{200, 300, 780, 400};

// Box 2's lock: three digit wheels, the button below.
constexpr Rect digitWheel(int k) {
  return {330 + (k - 1) * 180.0, 230, 140, 220};
}
constexpr Rect kDigitEnter{500, 520, 180, 100};
constexpr Rect kDigitPlate{280, 190, 640, 460};

// A car's wheel, at fraction `along` of its length: the main view and the car near both draw the
// front one through this, so the nut the wrench takes off is gone from both.
constexpr Rect carWheel(const Rect& car, double along) {
  const double r = car.h * 0.2;
  return {car.x + car.w * along - r, car.y + car.h - 2 * r, 2 * r, 2 * r};
}
constexpr double kFrontWheel = 0.2;

// The car near: a wheel nut at its front, its door, and inside the steering wheel. The main view
// sees this car through a zoom, number plate, door and all.
constexpr Rect kCarNear{100, 220, 960, 420};
constexpr Zoom kCarInMain = zoomOnto(kCarNear, 330, 330, 520);
constexpr Rect kCarFar = kCarInMain(kCarNear);
constexpr Rect kFrontWheelFar = kCarInMain(carWheel(kCarNear, kFrontWheel));
constexpr Rect kCarNut{222, 486, 140, 140};
constexpr Rect kCarDoor{460, 240, 300, 300};
constexpr Rect kSteering{420, 200, 320, 320};
constexpr Rect kWire{800, 520, 200, 110};      // fallen from behind the wheel's cover
constexpr Rect kWireNook{780, 500, 240, 150};  // the hollow the cover hid, the wire in it

// The elec panel near: its cover with a screw slot, behind it the safe.
constexpr Rect kPanel{300, 130, 560, 540};
constexpr Rect kPanelScrew{520, 560, 120, 96};
constexpr Rect kSafe{380, 200, 400, 340};
constexpr Rect kSafeDoorOpen{160, 200, 220, 340};  // swung open to the left
constexpr Rect kSafeSocket{480, 300, 200, 140};
// Once the wire is in, it runs out of the safe to the right, towards the switch.
constexpr Rect kSafeCable{kSafe.x + kSafe.w - 10, kSafe.y + kSafe.h * 0.55,
                          1160 - (kSafe.x + kSafe.w - 10), 160};

// The tunnel near: the elec panel on its wall, seen as the panel near lays it out, so its screws
// and the safe behind it are one drawing; the switch beside it, the far wall at its end.
constexpr Zoom kPanelInTunnel = zoomOnto(kPanel, 120, 270, 240);
constexpr Rect kPanelFar = kPanelInTunnel(kPanel);
constexpr Rect kSwitch{440, 320, 110, 160};
constexpr Rect kTunnelEnd{640, 220, 420, 320};  // where the code shows once the lights are on
// The wire from the safe's side down to the foot of the switch.
constexpr Rect kSafeFar = kPanelInTunnel(kSafe);
constexpr Rect kTunnelCable{kSafeFar.x + kSafeFar.w - 10, kSafeFar.y + kSafeFar.h * 0.55,
                            kSwitch.x + kSwitch.w / 2 - (kSafeFar.x + kSafeFar.w - 10),
                            kSwitch.y + kSwitch.h - (kSafeFar.y + kSafeFar.h * 0.55)};

// The exit door near.
constexpr Rect kDoor{420, 110, 340, 600};
constexpr Rect kDoorLock{660, 380, 90, 110};

// The clue of box 1: the level bars painted on the car's number plate.
constexpr Rect kPlate{850, 400, 180, 70};

}  // namespace places20
