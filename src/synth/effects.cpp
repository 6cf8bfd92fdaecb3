// The sound effects, one recipe each. The same few gestures recur and are tuned per object:
// - a creak is a saw at a few dozen hertz, each wrap of its phase a tick of wood rubbing, rung
//   through a resonant band, wobbled by a vibrato and stuttered by a tremolo, as wood sticks
//   and slips; larger furniture creaks lower and longer;
// - a thud is a sine falling in pitch with a burst of low-passed noise; a knock is a short
//   band of noise; a latch or a click is a very short band of high noise;
// - metal rings with a few sines at unrelated ratios; glass is a scatter of high sine pings;
// - slides, rustles, hisses and pours are noise through a moving band, with a tremolo for the
//   judder of a drawer or the flutter of paper, and sine chirps for bubbles.
#include <array>
#include <utility>

#include "synth/recipes.h"

namespace synth {

namespace {

using enum Wave;
using enum Pass;

// One line per layer, as a table.
// clang-format off
const std::array<std::pair<std::string_view, Recipe>, 41>& effects() {
  static const std::array<std::pair<std::string_view, Recipe>, 41> kEffects{{
      // A soft pop under the finger: a short falling sine with a tick on top.
      {"sndBtn", {.level = 0.6f, .layers = {
          {.wave = kSine, .pitch = {1400, 700}, .decay = 0.05f},
          {.wave = kNoise, .pass = kBand, .cutoff = {3000}, .q = 2, .attack = 0, .decay = 0.01f, .gain = 0.3f}}}},
      // A rising chime: four bell notes up a major arpeggio, the last with a sparkle above it.
      {"sndGetitem", {.level = 0.75f, .layers = {
          {.wave = kSine, .pitch = {1046.5f}, .attack = 0.005f, .decay = 0.45f},
          {.wave = kSine, .pitch = {1318.5f}, .at = 0.07f, .attack = 0.005f, .decay = 0.45f},
          {.wave = kSine, .pitch = {1568.0f}, .at = 0.14f, .attack = 0.005f, .decay = 0.5f},
          {.wave = kSine, .pitch = {2093.0f}, .at = 0.21f, .attack = 0.005f, .decay = 0.6f},
          {.wave = kSine, .pitch = {4186.0f}, .at = 0.21f, .attack = 0.005f, .decay = 0.3f, .gain = 0.2f}}}},
      // Locked: a handle tried twice against its bolt, two dull knocks with a faint rattle.
      {"sndClosed", {.level = 0.8f, .layers = {
          {.wave = kSine, .pitch = {180, 110}, .decay = 0.09f, .times = 2, .every = 0.11f, .fade = 0.8f},
          {.wave = kNoise, .pass = kLow, .cutoff = {500}, .q = 1, .attack = 0, .decay = 0.05f, .gain = 0.6f, .times = 2, .every = 0.11f, .fade = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {1800}, .q = 6, .attack = 0, .decay = 0.03f, .gain = 0.25f, .times = 2, .every = 0.11f, .fade = 0.8f}}}},
      // A door: the latch, then a long creak rising as it swings, and the air it moves.
      {"sndOpendoor", {.level = 0.8f, .layers = {
          {.wave = kNoise, .pass = kHigh, .cutoff = {2500}, .attack = 0, .decay = 0.012f, .gain = 0.5f},
          {.wave = kNoise, .pass = kBand, .cutoff = {1500}, .q = 6, .attack = 0, .decay = 0.03f, .gain = 0.6f},
          {.wave = kSaw, .pitch = {55, 95}, .pass = kBand, .cutoff = {800, 1100}, .q = 5, .at = 0.08f, .attack = 0.15f, .hold = 0.3f, .decay = 0.35f, .vibratoHz = 6, .vibrato = 3, .tremoloHz = 11, .tremolo = 0.5f},
          {.wave = kSaw, .pitch = {55, 95}, .pass = kBand, .cutoff = {1900}, .q = 8, .at = 0.08f, .attack = 0.15f, .hold = 0.3f, .decay = 0.35f, .gain = 0.4f, .vibratoHz = 6, .vibrato = 3, .tremoloHz = 11, .tremolo = 0.5f},
          {.wave = kNoise, .pass = kLow, .cutoff = {300}, .at = 0.1f, .attack = 0.3f, .hold = 0.2f, .decay = 0.3f, .gain = 0.15f}}}},
      // A drawer pulled out on its runners, stopping with a knock.
      {"sndOpendrwr", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {700, 1100}, .q = 2, .attack = 0.05f, .hold = 0.2f, .decay = 0.12f, .tremoloHz = 23, .tremolo = 0.5f},
          {.wave = kNoise, .pass = kLow, .cutoff = {250}, .attack = 0.05f, .hold = 0.2f, .decay = 0.1f, .gain = 0.6f},
          {.wave = kNoise, .pass = kBand, .cutoff = {450}, .q = 3, .at = 0.35f, .attack = 0, .decay = 0.05f, .gain = 0.7f},
          {.wave = kSine, .pitch = {160, 120}, .at = 0.35f, .decay = 0.06f, .gain = 0.5f}}}},
      // A drawer pushed home: the slide falls in pitch and ends in a thud.
      {"sndClosedrwr", {.level = 0.8f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {1100, 650}, .q = 2, .attack = 0.03f, .hold = 0.15f, .decay = 0.07f, .tremoloHz = 23, .tremolo = 0.5f},
          {.wave = kNoise, .pass = kLow, .cutoff = {250}, .attack = 0.03f, .hold = 0.15f, .decay = 0.07f, .gain = 0.6f},
          {.wave = kSine, .pitch = {130, 60}, .at = 0.24f, .decay = 0.15f},
          {.wave = kNoise, .pass = kLow, .cutoff = {600}, .at = 0.24f, .attack = 0, .decay = 0.05f, .gain = 0.7f}}}},
      // A box lid lifted: a click and a short, high hinge creak.
      {"sndOpenbox", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {2500}, .q = 4, .attack = 0, .decay = 0.015f, .gain = 0.5f},
          {.wave = kSaw, .pitch = {140, 220}, .pass = kBand, .cutoff = {1600}, .q = 6, .at = 0.03f, .attack = 0.05f, .hold = 0.1f, .decay = 0.12f, .gain = 0.8f, .vibratoHz = 8, .vibrato = 2}}}},
      // A box lid let fall: a wooden clap that bounces once.
      {"sndClosebox", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {600}, .q = 2, .attack = 0, .decay = 0.06f, .times = 2, .every = 0.07f, .fade = 0.3f},
          {.wave = kSine, .pitch = {200, 120}, .decay = 0.08f, .gain = 0.6f, .times = 2, .every = 0.07f, .fade = 0.3f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {3000}, .attack = 0, .decay = 0.006f, .gain = 0.3f}}}},
      // A closet door: the latch and a middling creak, lower and longer than a box's.
      {"sndOpencloset", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {2000}, .q = 5, .attack = 0, .decay = 0.02f, .gain = 0.6f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {3000}, .attack = 0, .decay = 0.008f, .gain = 0.4f},
          {.wave = kSaw, .pitch = {80, 130}, .pass = kBand, .cutoff = {1000, 1300}, .q = 6, .at = 0.06f, .attack = 0.1f, .hold = 0.25f, .decay = 0.25f, .vibratoHz = 5, .vibrato = 2.5f, .tremoloHz = 13, .tremolo = 0.5f},
          {.wave = kSaw, .pitch = {80, 130}, .pass = kBand, .cutoff = {2200}, .q = 7, .at = 0.06f, .attack = 0.1f, .hold = 0.25f, .decay = 0.25f, .gain = 0.35f, .vibratoHz = 5, .vibrato = 2.5f, .tremoloHz = 13, .tremolo = 0.5f}}}},
      // A closet door swung shut: a falling creak, a thud and the latch catching.
      {"sndClosecloset", {.level = 0.8f, .layers = {
          {.wave = kSaw, .pitch = {120, 75}, .pass = kBand, .cutoff = {1100}, .q = 6, .attack = 0.04f, .hold = 0.1f, .decay = 0.1f, .gain = 0.6f, .vibratoHz = 6, .vibrato = 2},
          {.wave = kSine, .pitch = {110, 55}, .at = 0.25f, .decay = 0.18f},
          {.wave = kNoise, .pass = kLow, .cutoff = {700}, .at = 0.25f, .attack = 0, .decay = 0.06f, .gain = 0.7f},
          {.wave = kNoise, .pass = kBand, .cutoff = {2000}, .q = 5, .at = 0.27f, .attack = 0, .decay = 0.02f, .gain = 0.4f}}}},
      // A wardrobe: the latch, then the deepest and slowest creak of all.
      {"sndOpenwd", {.level = 0.8f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {2000}, .q = 5, .attack = 0, .decay = 0.02f, .gain = 0.6f},
          {.wave = kSaw, .pitch = {45, 70}, .pass = kBand, .cutoff = {600, 800}, .q = 5, .at = 0.08f, .attack = 0.2f, .hold = 0.4f, .decay = 0.35f, .vibratoHz = 4, .vibrato = 3, .tremoloHz = 9, .tremolo = 0.5f},
          {.wave = kSaw, .pitch = {45, 70}, .pass = kBand, .cutoff = {1500}, .q = 7, .at = 0.08f, .attack = 0.2f, .hold = 0.4f, .decay = 0.35f, .gain = 0.35f, .vibratoHz = 4, .vibrato = 3, .tremoloHz = 9, .tremolo = 0.5f}}}},
      // A wardrobe door shut: a short deep creak, a heavy thud and the rattle of the door.
      {"sndClosewd", {.level = 0.85f, .layers = {
          {.wave = kSaw, .pitch = {70, 45}, .pass = kBand, .cutoff = {700}, .q = 5, .attack = 0.05f, .hold = 0.15f, .decay = 0.12f, .gain = 0.5f, .vibratoHz = 4, .vibrato = 2},
          {.wave = kSine, .pitch = {90, 45}, .at = 0.3f, .decay = 0.25f},
          {.wave = kNoise, .pass = kLow, .cutoff = {400}, .at = 0.3f, .attack = 0, .decay = 0.1f, .gain = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {1500}, .q = 5, .at = 0.32f, .attack = 0, .decay = 0.03f, .gain = 0.3f, .times = 3, .every = 0.04f, .fade = 0.6f}}}},
      // A safe: the handle's ratchet, the bolt's clunk, the ring of the steel and a heavy hinge.
      {"sndOpensafe", {.level = 0.8f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {3500}, .q = 6, .attack = 0, .decay = 0.01f, .gain = 0.4f, .times = 4, .every = 0.05f},
          {.wave = kSine, .pitch = {150, 80}, .at = 0.22f, .decay = 0.12f, .gain = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {900}, .q = 3, .at = 0.22f, .attack = 0, .decay = 0.05f, .gain = 0.7f},
          {.wave = kSine, .pitch = {620}, .at = 0.22f, .decay = 0.5f, .gain = 0.2f},
          {.wave = kSine, .pitch = {1487}, .at = 0.22f, .decay = 0.35f, .gain = 0.12f},
          {.wave = kSine, .pitch = {2230}, .at = 0.22f, .decay = 0.25f, .gain = 0.08f},
          {.wave = kSaw, .pitch = {40, 55}, .pass = kBand, .cutoff = {500}, .q = 4, .at = 0.3f, .attack = 0.15f, .hold = 0.15f, .decay = 0.3f, .gain = 0.3f, .vibratoHz = 3, .vibrato = 2}}}},
      // A safe door slammed: a deep thud, ringing steel and the bolts shooting home.
      {"sndClosesafe", {.level = 0.85f, .layers = {
          {.wave = kSine, .pitch = {100, 45}, .decay = 0.3f},
          {.wave = kNoise, .pass = kLow, .cutoff = {800}, .attack = 0, .decay = 0.08f, .gain = 0.9f},
          {.wave = kSine, .pitch = {480}, .decay = 0.6f, .gain = 0.25f},
          {.wave = kSine, .pitch = {1150}, .decay = 0.4f, .gain = 0.15f},
          {.wave = kSine, .pitch = {1930}, .decay = 0.3f, .gain = 0.1f},
          {.wave = kNoise, .pass = kBand, .cutoff = {2500}, .q = 5, .at = 0.18f, .attack = 0, .decay = 0.015f, .gain = 0.5f, .times = 2, .every = 0.05f}}}},
      // A book opened: its pages rustle, then the cover settles.
      {"sndOpenbook", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {2500, 4000}, .q = 1.2f, .attack = 0.04f, .hold = 0.1f, .decay = 0.15f, .gain = 0.8f, .tremoloHz = 30, .tremolo = 0.7f},
          {.wave = kNoise, .pass = kLow, .cutoff = {350}, .at = 0.22f, .attack = 0, .decay = 0.06f, .gain = 0.8f},
          {.wave = kSine, .pitch = {140, 100}, .at = 0.22f, .decay = 0.05f, .gain = 0.3f}}}},
      // A book closed: a brief rustle and a soft clap.
      {"sndClosebook", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {3000}, .q = 1, .attack = 0.02f, .hold = 0.04f, .decay = 0.06f, .gain = 0.5f, .tremoloHz = 35, .tremolo = 0.6f},
          {.wave = kNoise, .pass = kLow, .cutoff = {700}, .at = 0.1f, .attack = 0, .decay = 0.05f},
          {.wave = kSine, .pitch = {160, 90}, .at = 0.1f, .decay = 0.06f, .gain = 0.5f}}}},
      // A sheet turned over: a quick fluttering swish that rises.
      {"sndPaperflip", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {1800, 4500}, .q = 1.5f, .attack = 0.03f, .hold = 0.05f, .decay = 0.12f, .tremoloHz = 40, .tremolo = 0.8f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {5000}, .attack = 0.02f, .decay = 0.08f, .gain = 0.3f}}}},
      // An electronic beep: a steady tone with a little buzz.
      {"sndBeep", {.level = 0.45f, .layers = {
          {.wave = kSine, .pitch = {880}, .attack = 0.003f, .hold = 0.08f, .decay = 0.04f},
          {.wave = kSquare, .pitch = {880}, .pass = kLow, .cutoff = {2000}, .attack = 0.003f, .hold = 0.08f, .decay = 0.04f, .gain = 0.25f}}}},
      // Two beeps, the second lower: the panel taking an answer and clearing.
      {"sndBeepreset", {.level = 0.45f, .layers = {
          {.wave = kSine, .pitch = {988}, .attack = 0.003f, .hold = 0.07f, .decay = 0.03f},
          {.wave = kSquare, .pitch = {988}, .pass = kLow, .cutoff = {2000}, .attack = 0.003f, .hold = 0.07f, .decay = 0.03f, .gain = 0.25f},
          {.wave = kSine, .pitch = {659}, .at = 0.12f, .attack = 0.003f, .hold = 0.1f, .decay = 0.05f},
          {.wave = kSquare, .pitch = {659}, .pass = kLow, .cutoff = {2000}, .at = 0.12f, .attack = 0.003f, .hold = 0.1f, .decay = 0.05f, .gain = 0.25f}}}},
      // A small mechanical click, as of a wheel dropping into its next notch.
      {"sndClick", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {3200}, .q = 5, .attack = 0, .decay = 0.012f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {4000}, .attack = 0, .decay = 0.003f, .gain = 0.5f},
          {.wave = kSine, .pitch = {1800}, .attack = 0, .decay = 0.01f, .gain = 0.3f}}}},
      // A lock's turn: click, then a lower clack with a glint of metal.
      {"sndLock", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {2800}, .q = 6, .attack = 0, .decay = 0.015f, .gain = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {1600}, .q = 6, .at = 0.06f, .attack = 0, .decay = 0.025f},
          {.wave = kSine, .pitch = {2400}, .at = 0.06f, .decay = 0.08f, .gain = 0.15f}}}},
      // A tick, the lightest sound of the bank.
      {"sndTick", {.level = 0.55f, .layers = {
          {.wave = kNoise, .pass = kHigh, .cutoff = {5000}, .attack = 0, .decay = 0.006f},
          {.wave = kSine, .pitch = {3800}, .attack = 0, .decay = 0.012f, .gain = 0.4f}}}},
      // Something pushed aside: a short drag of a soft object across a surface.
      {"sndMove1", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {500, 350}, .q = 1.5f, .attack = 0.04f, .hold = 0.15f, .decay = 0.12f, .tremoloHz = 14, .tremolo = 0.35f},
          {.wave = kNoise, .pass = kLow, .cutoff = {200}, .attack = 0.04f, .hold = 0.15f, .decay = 0.12f, .gain = 0.5f}}}},
      // A chair dragged: its legs judder and groan on the floor, then it stops with a bump.
      {"sndMovechair", {.level = 0.8f, .layers = {
          {.wave = kSaw, .pitch = {70, 60}, .pass = kBand, .cutoff = {450}, .q = 4, .attack = 0.03f, .hold = 0.35f, .decay = 0.15f, .vibratoHz = 9, .vibrato = 3, .tremoloHz = 16, .tremolo = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {900}, .q = 2, .attack = 0.03f, .hold = 0.35f, .decay = 0.15f, .gain = 0.5f, .tremoloHz = 16, .tremolo = 0.9f},
          {.wave = kNoise, .pass = kLow, .cutoff = {400}, .at = 0.55f, .attack = 0, .decay = 0.06f, .gain = 0.6f}}}},
      // Something broken: a hard blow, splintering wood and debris falling, bits ringing.
      {"sndCrash", {.level = 0.9f, .layers = {
          {.wave = kNoise, .pass = kLow, .cutoff = {3000, 500}, .attack = 0, .decay = 0.25f},
          {.wave = kSine, .pitch = {110, 50}, .decay = 0.2f, .gain = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {800}, .q = 3, .attack = 0, .decay = 0.05f, .gain = 0.7f, .times = 3, .every = 0.035f, .fade = 0.6f},
          {.wave = kDust, .pitch = {60}, .pass = kBand, .cutoff = {2500}, .q = 2, .at = 0.03f, .attack = 0.02f, .hold = 0.2f, .decay = 0.5f, .gain = 3},
          {.wave = kSine, .pitch = {2200}, .at = 0.05f, .decay = 0.12f, .gain = 0.25f, .times = 8, .every = 0.06f, .fade = 0.8f, .spread = 24, .jitter = 0.05f}}}},
      // Glass breaking: a sharp impact, then shards tinkling down, high and scattered.
      {"sndGlass", {.level = 0.8f, .layers = {
          {.wave = kNoise, .pass = kHigh, .cutoff = {2500}, .attack = 0, .decay = 0.06f, .gain = 0.8f},
          {.wave = kSine, .pitch = {2600}, .at = 0.01f, .decay = 0.18f, .gain = 0.5f, .times = 14, .every = 0.035f, .fade = 0.88f, .spread = 19, .jitter = 0.03f},
          {.wave = kDust, .pitch = {120}, .pass = kHigh, .cutoff = {3000}, .attack = 0.01f, .hold = 0.1f, .decay = 0.3f, .gain = 1.5f}}}},
      // A blade: a swish and the ring of its edge, ending in the cut.
      {"sndBlade", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {1200, 4000}, .q = 2, .attack = 0.06f, .decay = 0.12f, .gain = 0.8f},
          {.wave = kSine, .pitch = {3300, 3100}, .at = 0.05f, .attack = 0.005f, .decay = 0.35f, .gain = 0.35f, .vibratoHz = 30, .vibrato = 0.1f},
          {.wave = kSine, .pitch = {5100}, .at = 0.05f, .decay = 0.2f, .gain = 0.15f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {3000}, .at = 0.1f, .attack = 0, .decay = 0.03f, .gain = 0.5f}}}},
      // A whip: a rising whoosh snapping into a crack.
      {"sndWhip", {.level = 0.85f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {300, 3500}, .q = 2.5f, .attack = 0.1f, .decay = 0.03f, .gain = 0.8f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {1500}, .at = 0.13f, .attack = 0, .decay = 0.02f},
          {.wave = kNoise, .pass = kBand, .cutoff = {2500}, .q = 1, .at = 0.13f, .attack = 0, .decay = 0.04f, .gain = 0.6f}}}},
      // A zip: a train of teeth clicking faster as the slider runs.
      {"sndZip", {.level = 0.75f, .layers = {
          {.wave = kSaw, .pitch = {60, 140}, .pass = kHigh, .cutoff = {2000}, .attack = 0.02f, .hold = 0.25f, .decay = 0.05f},
          {.wave = kNoise, .pass = kBand, .cutoff = {4000}, .q = 1, .attack = 0.02f, .hold = 0.25f, .decay = 0.05f, .gain = 0.05f}}}},
      // Scraping: two strokes of grit rasping over a hard surface.
      {"sndScratch", {.level = 0.75f, .layers = {
          {.wave = kDust, .pitch = {400}, .pass = kBand, .cutoff = {2200}, .q = 3, .attack = 0.02f, .hold = 0.12f, .decay = 0.06f, .gain = 3, .tremoloHz = 9, .tremolo = 0.6f, .times = 2, .every = 0.22f, .fade = 0.8f},
          {.wave = kNoise, .pass = kBand, .cutoff = {3000}, .q = 4, .attack = 0.02f, .hold = 0.12f, .decay = 0.06f, .gain = 0.4f, .tremoloHz = 9, .tremolo = 0.7f, .times = 2, .every = 0.22f, .fade = 0.8f}}}},
      // A spill: a splash, a burst of bubbles and a few last drips.
      {"sndSpill", {.level = 0.75f, .layers = {
          {.wave = kNoise, .pass = kLow, .cutoff = {2500, 600}, .attack = 0.01f, .decay = 0.35f, .gain = 0.8f},
          {.wave = kSine, .pitch = {400, 900}, .at = 0.03f, .decay = 0.04f, .gain = 0.4f, .times = 8, .every = 0.05f, .fade = 0.85f, .spread = 12, .jitter = 0.04f},
          {.wave = kSine, .pitch = {1200, 1800}, .at = 0.45f, .decay = 0.03f, .gain = 0.25f, .times = 3, .every = 0.09f, .spread = 5, .jitter = 0.03f}}}},
      // Water poured: a steady stream with bubbles rising through it.
      {"sndWater1", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {900}, .q = 1.2f, .attack = 0.08f, .hold = 0.6f, .decay = 0.25f, .gain = 0.3f, .tremoloHz = 6, .tremolo = 0.3f},
          {.wave = kNoise, .pass = kLow, .cutoff = {400}, .attack = 0.08f, .hold = 0.6f, .decay = 0.25f, .gain = 0.3f},
          {.wave = kSine, .pitch = {500, 1100}, .decay = 0.05f, .gain = 0.5f, .times = 16, .every = 0.05f, .fade = 0.97f, .spread = 10, .jitter = 0.04f}}}},
      // A lighter: the flint wheel, a spark, then the soft roar and crackle of the flame.
      {"sndLighter", {.level = 0.75f, .layers = {
          {.wave = kDust, .pitch = {600}, .pass = kBand, .cutoff = {4000}, .q = 2, .attack = 0.005f, .hold = 0.03f, .decay = 0.04f, .gain = 2},
          {.wave = kNoise, .pass = kHigh, .cutoff = {3000}, .at = 0.05f, .attack = 0, .decay = 0.03f, .gain = 0.8f},
          {.wave = kNoise, .pass = kLow, .cutoff = {600}, .at = 0.06f, .attack = 0.08f, .hold = 0.3f, .decay = 0.3f, .gain = 0.6f, .tremoloHz = 11, .tremolo = 0.2f},
          {.wave = kDust, .pitch = {30}, .pass = kBand, .cutoff = {1500}, .q = 2, .at = 0.1f, .attack = 0.05f, .hold = 0.3f, .decay = 0.3f, .gain = 1.5f}}}},
      // A laser: a bright buzzing zap falling fast in pitch.
      {"sndLap1", {.level = 0.7f, .layers = {
          {.wave = kSaw, .pitch = {2400, 300}, .pass = kLow, .cutoff = {4000, 1500}, .hold = 0.02f, .decay = 0.3f, .vibratoHz = 40, .vibrato = 0.5f},
          {.wave = kSine, .pitch = {1200, 150}, .decay = 0.3f, .gain = 0.5f}}}},
      // A squeaky toy squeezed twice.
      {"sndToy", {.level = 0.7f, .layers = {
          {.wave = kSquare, .pitch = {1100, 1500}, .pass = kBand, .cutoff = {1500}, .q = 3, .attack = 0.02f, .hold = 0.08f, .decay = 0.06f, .vibratoHz = 12, .vibrato = 0.6f, .times = 2, .every = 0.2f, .fade = 0.9f},
          {.wave = kSine, .pitch = {1100, 1500}, .attack = 0.02f, .hold = 0.08f, .decay = 0.06f, .gain = 0.5f, .vibratoHz = 12, .vibrato = 0.6f, .times = 2, .every = 0.2f, .fade = 0.9f}}}},
      // Coffee: a machine gurgling and hissing as it brews.
      {"sndCoffe", {.level = 0.7f, .layers = {
          {.wave = kNoise, .pass = kHigh, .cutoff = {3500}, .attack = 0.1f, .hold = 0.8f, .decay = 0.3f, .gain = 0.15f, .tremoloHz = 3, .tremolo = 0.3f},
          {.wave = kSine, .pitch = {180, 420}, .decay = 0.05f, .gain = 0.6f, .times = 20, .every = 0.06f, .fade = 0.98f, .spread = 9, .jitter = 0.03f},
          {.wave = kNoise, .pass = kLow, .cutoff = {300}, .attack = 0.1f, .hold = 0.8f, .decay = 0.3f, .gain = 0.4f, .tremoloHz = 7, .tremolo = 0.6f}}}},
      // A spray can: the nozzle pressed and a steady hiss.
      {"sndSpray", {.level = 0.65f, .layers = {
          {.wave = kNoise, .pass = kBand, .cutoff = {2000}, .q = 4, .attack = 0, .decay = 0.01f, .gain = 0.5f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {4000, 3000}, .at = 0.02f, .attack = 0.02f, .hold = 0.5f, .decay = 0.12f},
          {.wave = kNoise, .pass = kBand, .cutoff = {7000}, .q = 1, .at = 0.02f, .attack = 0.02f, .hold = 0.5f, .decay = 0.12f, .gain = 0.4f}}}},
      // A gunshot: a crack, a boom and the room answering.
      {"sndGun", {.level = 0.95f, .layers = {
          {.wave = kNoise, .pass = kLow, .cutoff = {6000, 400}, .attack = 0, .decay = 0.35f},
          {.wave = kSine, .pitch = {150, 40}, .decay = 0.25f, .gain = 0.9f},
          {.wave = kNoise, .pass = kHigh, .cutoff = {2000}, .attack = 0, .decay = 0.02f, .gain = 0.6f},
          {.wave = kNoise, .pass = kLow, .cutoff = {500}, .at = 0.05f, .attack = 0.02f, .decay = 0.5f, .gain = 0.25f}}}},
      // A car horn, sounded twice as a remote does: two square tones a third apart.
      {"sndHorn", {.level = 0.55f, .layers = {
          {.wave = kSquare, .pitch = {370}, .pass = kLow, .cutoff = {1800}, .q = 0.9f, .attack = 0.01f, .hold = 0.18f, .decay = 0.05f, .gain = 0.5f, .times = 2, .every = 0.3f},
          {.wave = kSquare, .pitch = {466}, .pass = kLow, .cutoff = {1800}, .q = 0.9f, .attack = 0.01f, .hold = 0.18f, .decay = 0.05f, .gain = 0.5f, .times = 2, .every = 0.3f}}}},
      // A rubber-bulb horn: one nasal honk that sags in pitch.
      {"sndHorn2", {.level = 0.75f, .layers = {
          {.wave = kSaw, .pitch = {330, 290}, .pass = kBand, .cutoff = {900}, .q = 4, .attack = 0.02f, .hold = 0.3f, .decay = 0.1f, .vibratoHz = 7, .vibrato = 0.3f},
          {.wave = kSaw, .pitch = {660, 580}, .pass = kBand, .cutoff = {1800}, .q = 5, .attack = 0.02f, .hold = 0.3f, .decay = 0.1f, .gain = 0.4f, .vibratoHz = 7, .vibrato = 0.3f}}}},
      // A car starting: the starter motor cranks, the engine catches and settles to idle.
      {"sndCar", {.level = 0.85f, .layers = {
          {.wave = kSaw, .pitch = {22, 30}, .pass = kLow, .cutoff = {700}, .attack = 0.02f, .hold = 0.5f, .decay = 0.05f, .gain = 0.6f, .tremoloHz = 9, .tremolo = 0.7f},
          {.wave = kSine, .pitch = {300, 380}, .attack = 0.02f, .hold = 0.5f, .decay = 0.05f, .gain = 0.12f},
          {.wave = kSaw, .pitch = {60, 38}, .pass = kLow, .cutoff = {900, 500}, .q = 1.2f, .at = 0.55f, .attack = 0.03f, .hold = 0.6f, .decay = 0.45f, .tremoloHz = 14, .tremolo = 0.3f},
          {.wave = kNoise, .pass = kLow, .cutoff = {300}, .at = 0.55f, .attack = 0.05f, .hold = 0.5f, .decay = 0.4f, .gain = 0.3f}}}},
  }};
  return kEffects;
}
// clang-format on

}  // namespace

const Recipe* findRecipe(std::string_view member) {
  if (member == "sndMusic") return &musicRecipe();
  for (const auto& [name, recipe] : effects()) {
    if (name == member) return &recipe;
  }
  return nullptr;
}

}  // namespace synth
