// --export-sounds DIR: every sound of the bank and the music as WAV files, for listening.
#pragma once

#include <ostream>
#include <string>

// Writes DIR/<member>.wav for each member (DIR/sndMove1.wav), making DIR if it is missing.
// Returns the exit status; on failure says why on `errors`.
int exportSounds(const std::string& dir, std::ostream& errors);
