// Sound playback as the core sees it: start a sound of the bank, stop one playback, set the one
// global volume. Front-ends mix; the core never touches samples.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

using PlaybackId = std::uint32_t;

class Audio {
 public:
  virtual ~Audio() = default;
  // Starts sound `id` (its bank member name is `member`, for logs) and plays it `repeats` times
  // in a row. Every call is a new, independent playback.
  virtual PlaybackId play(int id, std::string_view member, int repeats) = 0;
  virtual void stop(PlaybackId playback, std::string_view member) = 0;
  // One factor over every playback, running or started later.
  virtual void setVolume(double volume) = 0;
};

}  // namespace platform
