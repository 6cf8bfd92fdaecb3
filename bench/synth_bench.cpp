// How long the sound bank takes to render, effects and music apart and together, and the memory
// the rendered samples take (counter sample_MB). Targets: the whole bank within 300 ms, its
// samples within 6 MB.
#include <benchmark/benchmark.h>

#include "app/bank_sounds.h"
#include "shell/sound_bank.h"

namespace {

std::vector<std::string_view> members(bool music, bool effects) {
  std::vector<std::string_view> chosen;
  for (int i = 0; i < SoundBank::kCount; ++i) {
    if (i == SoundBank::kMusic ? music : effects) chosen.push_back(SoundBank::members()[i].member);
  }
  return chosen;
}

void render(benchmark::State& state, const std::vector<std::string_view>& chosen) {
  std::size_t bytes = 0;
  for (auto _ : state) {
    synth::SoundRenderer sounds(chosen);
    sounds.renderAll();
    bytes = sounds.bytes();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["sample_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
}

void RenderBank(benchmark::State& state) {
  render(state, members(true, true));
}
void RenderEffects(benchmark::State& state) {
  render(state, members(false, true));
}
void RenderMusic(benchmark::State& state) {
  render(state, members(true, false));
}

BENCHMARK(RenderBank)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderEffects)->Unit(benchmark::kMillisecond);
BENCHMARK(RenderMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
