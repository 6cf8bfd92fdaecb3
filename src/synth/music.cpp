// The music: a calm loop in A minor at 80 beats a minute, twelve bars of four beats, 36 s. A
// soft pad holds each bar's chord, a bass note rings under it, an electric piano picks out the
// chord in eighths with an echo, and from the fifth bar a slow melody sings over it all. The
// first four bars have no melody, so the tune comes back fresh each time round. Every note that
// rings past the end of the loop carries on at its start, so the loop has no seam.
#include <array>

#include "synth/portable_math.h"
#include "synth/recipes.h"

namespace synth {

namespace {

using enum Wave;
using enum Pass;

constexpr float kStep = 0.375f;  // s, an eighth at 80 beats a minute
constexpr int kStepsPerBar = 8;
constexpr float kBar = kStep * kStepsPerBar;

struct Chord {
  int bass;                  // MIDI note
  std::array<int, 3> tones;  // MIDI notes, low to high
};

// Am F C Em | Am F Dm E | F G Em Am
constexpr std::array<Chord, 12> kChords{{
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {48, {55, 60, 64}},
    {40, {55, 59, 64}},
    {45, {57, 60, 64}},
    {41, {57, 60, 65}},
    {38, {57, 62, 65}},
    {40, {56, 59, 64}},
    {41, {57, 60, 65}},
    {43, {55, 59, 62}},
    {40, {55, 59, 64}},
    {45, {57, 60, 64}},
}};

// The chord tone the piano plays on each eighth of a bar, an octave above the pad; 3 is the
// lowest tone two octaves up; -1 is a rest.
constexpr std::array<int, kStepsPerBar> kArpeggio{0, 1, 2, 3, 2, 1, -1, 1};

struct MelodyNote {
  int step;  // eighths from the start of the loop
  int note;  // MIDI
  int steps;
};

constexpr MelodyNote kMelody[] = {
    {32, 76, 4}, {36, 74, 2}, {38, 72, 2},  // Am
    {40, 69, 6}, {46, 72, 2},               // F
    {48, 74, 4}, {52, 77, 2}, {54, 76, 2},  // Dm
    {56, 71, 4}, {60, 68, 4},               // E
    {64, 69, 4}, {68, 72, 4},               // F
    {72, 71, 4}, {76, 74, 4},               // G
    {80, 76, 6}, {86, 74, 2},               // Em
    {88, 72, 4}, {92, 71, 2}, {94, 69, 2},  // Am
};

// The voices; a note takes one and sets its pitch, its start and how long it is held. The pad
// has no filter: a triangle is soft as it is, and filtering its long notes would double the
// time the music takes to render. The piano and the melody echo three eighths later.
// clang-format off
constexpr Layer kPad{.wave = kTriangle, .attack = 0.9f, .decay = 1.8f, .gain = 0.2f, .vibratoHz = 4.5f, .vibrato = 0.06f};
constexpr Layer kBass{.wave = kSine, .attack = 0.02f, .hold = 0.2f, .decay = 2.6f, .gain = 0.5f};
constexpr Layer kPiano{.wave = kSine, .attack = 0.004f, .decay = 1.1f, .gain = 0.16f, .times = 3, .every = 3 * kStep, .fade = 0.35f};
// The piano's bright octave, gone long before the note.
constexpr Layer kPianoOctave{.wave = kSine, .attack = 0.002f, .decay = 0.25f, .gain = 0.05f, .times = 3, .every = 3 * kStep, .fade = 0.35f};
constexpr Layer kSinger{.wave = kTriangle, .pass = kLow, .cutoff = {2200}, .attack = 0.06f, .decay = 0.9f, .gain = 0.2f, .vibratoHz = 5, .vibrato = 0.12f, .times = 2, .every = 3 * kStep, .fade = 0.3f};
// clang-format on

Layer note(Layer voice, float hz, float at, float hold) {
  voice.pitch = {hz};
  voice.at = at;
  voice.hold = hold;
  return voice;
}

Recipe buildMusic() {
  Recipe music{.level = 0.5f, .loopSeconds = kBar * kChords.size()};
  for (int bar = 0; bar < static_cast<int>(kChords.size()); ++bar) {
    const Chord& chord = kChords[bar];
    const float start = kBar * bar;
    for (int tone : chord.tones)
      music.layers.push_back(note(kPad, noteHz(tone), start, kBar - kPad.attack));
    music.layers.push_back(note(kBass, noteHz(chord.bass), start, kBass.hold));
    for (int step = 0; step < kStepsPerBar; ++step) {
      const int pick = kArpeggio[step];
      if (pick < 0) continue;
      const int tone = pick < 3 ? chord.tones[pick] + 12 : chord.tones[0] + 24;
      const float at = start + kStep * step;
      music.layers.push_back(note(kPiano, noteHz(tone), at, 0));
      music.layers.push_back(note(kPianoOctave, noteHz(tone + 12), at, 0));
    }
  }
  for (const MelodyNote& sung : kMelody) {
    music.layers.push_back(
        note(kSinger, noteHz(sung.note), kStep * sung.step, kStep * sung.steps - kSinger.attack));
  }
  return music;
}

}  // namespace

const Recipe& musicRecipe() {
  static const Recipe kMusic = buildMusic();
  return kMusic;
}

}  // namespace synth
