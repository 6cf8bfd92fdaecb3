// SoundRenderer: renders the sounds of the bank from their recipes, a slice at a time, so a
// front-end can show its first frame at once and render between frames with no thread.
//
//   synth::SoundRenderer renderer(names);          // plans; renders nothing yet
//   each frame: if (!renderer.done()) renderer.renderSome(std::chrono::milliseconds(4));
//   on a play:  mixer.play(renderer.finish(id), repeats);
//
// The samples are the same however the work is sliced: every layer is added in the same order.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "synth/recipe.h"

namespace synth {

class SoundRenderer {
 public:
  // Sound i is the recipe of members[i] ("sndMove1"); throws std::invalid_argument naming the
  // member when there is no recipe for it.
  explicit SoundRenderer(std::vector<std::string_view> members);

  // Renders for about `budget`, at least one layer, and returns done().
  bool renderSome(std::chrono::microseconds budget);
  void renderAll();
  bool done() const { return next_ >= sounds_.size(); }

  int count() const { return static_cast<int>(sounds_.size()); }
  std::string_view member(int sound) const { return sounds_[sound].member; }
  bool ready(int sound) const { return sounds_[sound].ready; }
  // The samples of `sound`, rendered now if its turn has not come: a sound asked for early is
  // never played as silence. Valid for the renderer's life.
  std::span<const std::int16_t> finish(int sound);
  // The samples of `sound`; empty until it is ready.
  std::span<const std::int16_t> samples(int sound) const { return sounds_[sound].samples; }
  // The memory every ready sound's samples take.
  std::size_t bytes() const;

 private:
  struct Sound {
    std::string_view member;
    const Recipe* recipe;
    std::uint32_t seed;
    bool ready = false;
    std::vector<std::int16_t> samples;
  };
  void step();
  void addLayer(const Sound& sound, std::size_t layer, std::vector<float>& mix) const;
  static void store(Sound& sound, const std::vector<float>& mix);

  std::vector<Sound> sounds_;
  // The sound in progress, the next of its layers and the sum of those before it.
  std::size_t next_ = 0;
  std::size_t layer_ = 0;
  std::vector<float> mix_;
};

}  // namespace synth
