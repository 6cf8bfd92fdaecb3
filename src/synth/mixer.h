// Mixer: sums any number of voices of rendered samples into one output, under one global
// volume. A play adds a voice that points at samples already made; nothing is copied or
// allocated per play beyond the voice itself, and nothing is allocated while mixing, so mix()
// may run on an audio callback (with the caller's lock around every call).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace synth {

using VoiceId = std::uint32_t;

class Mixer {
 public:
  Mixer() { voices_.reserve(64); }

  // Starts `samples` from its beginning, `times` times in a row (at least once). Every play is
  // a voice of its own: a second play of the same samples overlaps the first. The samples must
  // outlive the voice. Empty samples give an id and no voice.
  VoiceId play(std::span<const std::int16_t> samples, int times);
  // Ends the voice at once; a voice that has ended or never was is left alone.
  void stop(VoiceId voice);
  // Applies to every voice, those playing and those started later. A voice at volume 0 keeps
  // running, silently.
  void setVolume(float volume) { volume_ = volume; }
  float volume() const { return volume_; }

  // Overwrites `out` with the next samples of all voices, summed and scaled by the volume,
  // held within [-1, 1]; voices that end are dropped.
  void mix(std::span<float> out);
  // Moves every voice on by `count` samples as mix() would, dropping those that end, and makes
  // nothing: for the time the output device was shut while nothing could be heard.
  void skip(std::size_t count);
  std::size_t voiceCount() const { return voices_.size(); }
  // The samples until the last voice ends (a voice repeated 9999 times counts every repeat).
  std::uint64_t samplesLeft() const;

 private:
  struct Voice {
    VoiceId id;
    std::span<const std::int16_t> samples;
    std::size_t position;
    int timesLeft;
  };
  std::vector<Voice> voices_;
  float volume_ = 1;
  VoiceId nextId_ = 1;
};

}  // namespace synth
