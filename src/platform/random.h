// A uniform random source, injected so that tests and the console can seed it.
#pragma once

namespace platform {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number drawn uniformly from [0, bound).
  virtual int below(int bound) = 0;
};

}  // namespace platform
