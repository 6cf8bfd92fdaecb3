// The long run of random play (tests/support/monkey.h): a million taps by default, half of them
// from a first start and half with every level open, reporting the taps, the steps, the scenes
// reached, the time taken and the first rule broken, if any. Exit status 1 if one was.
//
//   build/bench/monkey_bench [TAPS]
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "support/monkey.h"

int main(int argc, char** argv) {
  const long taps = argc > 1 ? std::atol(argv[1]) : 1000000;
  constexpr unsigned kRuns = 10;
  int broken = 0;
  std::set<int> scenes;
  long steps = 0;
  const auto start = std::chrono::steady_clock::now();
  for (unsigned seed = 1; seed <= kRuns; ++seed) {
    Monkey monkey(seed, seed % 2 == 0);
    const MonkeyRun run = monkey.play(taps / kRuns);
    steps += run.steps;
    scenes.insert(run.scenes.begin(), run.scenes.end());
    std::cout << "seed " << seed << (seed % 2 == 0 ? " (all levels open)" : " (first start)")
              << ": " << run.taps << " taps, " << run.steps << " steps, " << run.scenes.size()
              << " scenes" << (run.fault.empty() ? "" : ", broke: " + run.fault) << "\n";
    broken += !run.fault.empty();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << "monkey: " << taps << " taps, " << steps << " steps, " << scenes.size()
            << " scenes in all, " << took.count() << " s, " << broken << " runs broke a rule\n";
  return broken ? 1 : 0;
}
