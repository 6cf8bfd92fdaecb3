// The synthesizer set up for the game's sound bank: sound i of the renderer is member i of
// SoundBank, so a front-end plays the id the core gives it.
#pragma once

#include "synth/sound_renderer.h"

synth::SoundRenderer bankSounds();
