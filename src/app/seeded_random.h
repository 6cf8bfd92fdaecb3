// The random source of a run: the same seed gives the same tile boards.
#pragma once

#include <random>

#include "platform/random.h"

class SeededRandom : public platform::Random {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  int below(int bound) override {
    return std::uniform_int_distribution<int>(0, bound - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};
