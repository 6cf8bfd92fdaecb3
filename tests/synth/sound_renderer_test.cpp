#include "synth/sound_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "app/bank_sounds.h"
#include "shell/sound_bank.h"

namespace {

std::uint64_t hashOf(std::span<const std::int16_t> samples) {
  std::uint64_t hash = 14695981039346656037ull;
  for (std::int16_t sample : samples) {
    hash = (hash ^ static_cast<std::uint16_t>(sample)) * 1099511628211ull;
  }
  return hash;
}

float peakOf(std::span<const std::int16_t> samples) {
  int peak = 0;
  for (std::int16_t sample : samples)
    peak = std::max(peak, std::abs(int{sample}));
  return static_cast<float>(peak) / 32767.0f;
}

// The whole bank, rendered once for the tests that only read it.
const synth::SoundRenderer& bank() {
  static const synth::SoundRenderer sounds = [] {
    synth::SoundRenderer all = bankSounds();
    all.renderAll();
    return all;
  }();
  return sounds;
}

TEST(SoundRendererTest, SlicedRenderingGivesTheSameSamplesAsAWholeOne) {
  synth::SoundRenderer sliced = bankSounds();
  // A sound asked for out of turn, as a play during the loading wait would.
  const int car = SoundBank::find("Car");
  EXPECT_FALSE(sliced.ready(car));
  EXPECT_FALSE(sliced.finish(car).empty());
  int slices = 0;
  while (!sliced.renderSome(std::chrono::microseconds(0)))
    ++slices;
  EXPECT_GT(slices, SoundBank::kCount) << "a zero budget still renders one layer a call";

  for (int i = 0; i < SoundBank::kCount; ++i) {
    SCOPED_TRACE(bank().member(i));
    EXPECT_EQ(hashOf(sliced.samples(i)), hashOf(bank().samples(i)));
  }
}

TEST(SoundRendererTest, EverySoundIsHeardUnclippedAndEndsQuietly) {
  for (int i = 0; i < SoundBank::kCount; ++i) {
    SCOPED_TRACE(bank().member(i));
    const auto samples = bank().samples(i);
    ASSERT_FALSE(samples.empty());
    const float peak = peakOf(samples);
    EXPECT_LT(peak, 1.0f) << "no sample at full scale";
    EXPECT_GT(peak, 0.3f) << "loud enough to hear";
    if (i != SoundBank::kMusic) {
      EXPECT_LT(std::abs(samples.back()), 300) << "an effect stops without a click";
    }
  }
}

TEST(SoundRendererTest, EffectsAreShortAndTheMusicIsLong) {
  for (int i = 0; i < SoundBank::kCount; ++i) {
    SCOPED_TRACE(bank().member(i));
    const double seconds = static_cast<double>(bank().samples(i).size()) / synth::kSampleRate;
    if (i == SoundBank::kMusic) {
      EXPECT_GE(seconds, 30.0);
    } else {
      EXPECT_LT(seconds, 2.0);
    }
  }
}

TEST(SoundRendererTest, TheMusicEndFlowsIntoItsStart) {
  const auto music = bank().samples(SoundBank::kMusic);
  int largestStep = 0;
  for (std::size_t i = 1; i < music.size(); ++i) {
    largestStep = std::max(largestStep, std::abs(music[i] - music[i - 1]));
  }
  EXPECT_LE(std::abs(music.front() - music.back()), largestStep);

  // The step alone misses a note cut off where its wave happens to be near zero; the bend of
  // the wave (its second difference) does not. The samples around the loop point, as heard
  // when it repeats:
  const std::size_t side = synth::kSampleRate / 20;  // 50 ms
  std::vector<int> around(music.end() - side, music.end());
  around.insert(around.end(), music.begin(), music.begin() + side);
  auto bend = [&](std::size_t i) {
    return std::abs(around[i + 1] - 2 * around[i] + around[i - 1]);
  };
  int largestNearby = 0;
  for (std::size_t i = 1; i + 1 < around.size(); ++i) {
    if (i != side - 1 && i != side) largestNearby = std::max(largestNearby, bend(i));
  }
  EXPECT_LE(bend(side - 1), largestNearby);
  EXPECT_LE(bend(side), largestNearby);

  // Nor a gap: both sides of the loop point are sounding.
  auto rms = [&](std::size_t from) {
    double sum = 0;
    for (std::size_t i = from; i < from + side; ++i)
      sum += static_cast<double>(around[i]) * around[i];
    return std::sqrt(sum / side) / 32767.0;
  };
  EXPECT_GT(rms(0), 0.01);
  EXPECT_GT(rms(side), 0.01);
}

TEST(SoundRendererTest, AMemberWithoutARecipeIsNamedInTheError) {
  try {
    synth::SoundRenderer sounds({"sndMove1", "sndNoSuchSound"});
    FAIL() << "expected std::invalid_argument";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("sndNoSuchSound"), std::string::npos);
  }
}

}  // namespace
