#include <gtest/gtest.h>

#include <iostream>

#include "support/monkey.h"

namespace {

// Taps a run: sized so that the four runs take well under a minute in the sanitizer build on a
// machine of two cores.
constexpr long kTaps = 20000;

// Random play from a first start, and with every level open so that taps reach every room; the
// long run is bench/monkey_bench.
TEST(Monkey, RandomPlayBreaksNoRule) {
  for (unsigned seed : {1u, 2u, 3u, 4u}) {
    Monkey monkey(seed, seed % 2 == 0);
    const MonkeyRun run = monkey.play(kTaps);
    EXPECT_EQ(run.fault, "") << "seed " << seed;
    // It did get about: beyond the menus into the rooms.
    EXPECT_GT(run.scenes.size(), 10u) << "seed " << seed;
    std::cout << "seed " << seed << ": " << run.taps << " taps, " << run.steps << " steps, "
              << run.scenes.size() << " scenes\n";
  }
}

}  // namespace
