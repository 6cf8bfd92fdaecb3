/*
 * Renders the whole bank in memory, then writes it out one file per sound, stopping at the first
 * failure.
 */
#include "app/export_sounds.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "app/bank_sounds.h"
#include "synth/wav.h"

int exportSounds(const std::string& dir, std::ostream& errors) {
  std::error_code failure;
  std::filesystem::create_directories(dir, failure);
  if (failure) {
    errors << "roomlock: cannot make " << dir << ": " << failure.message() << "\n";
    return 1;
  }
  synth::SoundRenderer sounds = bankSounds();
  sounds.renderAll();
  for (int i = 0; i < sounds.count(); ++i) {
    const auto path = std::filesystem::path(dir) / (std::string(sounds.member(i)) + ".wav");
    std::ofstream out(path, std::ios::binary);
    synth::writeWav(out, sounds.samples(i), synth::kSampleRate);
    // Closing pushes out what is still buffered, so a disk that fills at the last moment shows in
    // the test below.
    out.close();
    if (!out) {
      errors << "roomlock: cannot write " << path.string() << "\n";
      return 1;
    }
  }
  return 0;
}
