#include "synth/mixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Samples of 1/4 of full scale times the values given, so sums are easy to read.
std::vector<std::int16_t> quarters(std::initializer_list<int> values) {
  std::vector<std::int16_t> samples;
  for (int value : values)
    samples.push_back(static_cast<std::int16_t>(value * 8192));
  return samples;
}

std::vector<float> mixed(synth::Mixer& mixer, std::size_t count) {
  std::vector<float> out(count, 99.0f);
  mixer.mix(out);
  return out;
}

TEST(MixerTest, TwoPlaysOfOneSoundOverlap) {
  const auto click = quarters({1, 1, 2});
  synth::Mixer mixer;
  const synth::VoiceId first = mixer.play(click, 1);
  EXPECT_EQ(mixed(mixer, 1), (std::vector<float>{0.25f}));
  const synth::VoiceId second = mixer.play(click, 1);
  EXPECT_NE(first, second);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.5f, 0.75f}));
  EXPECT_EQ(mixer.voiceCount(), 1u) << "the first play has ended, the second has not";
  EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.5f, 0.0f}));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixerTest, TheVolumeGovernsEveryVoiceAndMutingNeverStopsOne) {
  const auto music = quarters({1, 2});
  const auto effect = quarters({2, 2, 2, 2, 2, 2});
  synth::Mixer mixer;
  mixer.play(music, 9999);
  mixer.play(effect, 1);
  mixer.setVolume(0.5f);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.375f, 0.5f}));
  mixer.setVolume(0.0f);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
  // Both voices ran on while silent: the effect has two samples left, the music is at its top.
  mixer.setVolume(1.0f);
  EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{0.75f, 1.0f, 0.25f, 0.5f}));
}

TEST(MixerTest, StoppingTheMusicLeavesTheOtherVoicesPlaying) {
  const auto music = quarters({1});
  const auto effect = quarters({2, 2, 2});
  synth::Mixer mixer;
  const synth::VoiceId channel = mixer.play(music, 9999);
  mixer.play(effect, 1);
  EXPECT_EQ(mixed(mixer, 1), (std::vector<float>{0.75f}));
  mixer.stop(channel);
  mixer.stop(channel);  // twice is harmless
  mixer.stop(12345);    // so is a voice that never was
  EXPECT_EQ(mixed(mixer, 3), (std::vector<float>{0.5f, 0.5f, 0.0f}));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixerTest, ARepeatedVoicePlaysItsCountAcrossMixesThenEnds) {
  const auto tone = quarters({1, 2, 3});
  synth::Mixer mixer;
  mixer.play(tone, 3);
  // The repeats run on across buffer boundaries that do not line up with the sound.
  EXPECT_EQ(mixed(mixer, 4), (std::vector<float>{0.25f, 0.5f, 0.75f, 0.25f}));
  EXPECT_EQ(mixed(mixer, 7), (std::vector<float>{0.5f, 0.75f, 0.25f, 0.5f, 0.75f, 0.0f, 0.0f}));
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(MixerTest, TheSumIsHeldToFullScaleAndEmptySamplesMakeNoVoice) {
  const auto loud = quarters({3, -3});
  synth::Mixer mixer;
  mixer.play(loud, 1);
  mixer.play(loud, 1);
  EXPECT_EQ(mixed(mixer, 2), (std::vector<float>{1.0f, -1.0f}));
  EXPECT_NE(mixer.play({}, 1), 0u);
  EXPECT_EQ(mixer.voiceCount(), 0u);
}

// While the device is shut, time still passes for every voice: a skip must leave each one
// where mixing the same count would have.
TEST(MixerTest, SkippingMovesEveryVoiceOnAsMixingWould) {
  const auto tone = quarters({1, 2, 3});
  const auto effect = quarters({2, 2, 2, 2, 2});
  for (const std::size_t count : {0u, 2u, 3u, 4u, 8u, 9u, 100u}) {
    synth::Mixer skipped, mixedAlong;
    for (synth::Mixer* mixer : {&skipped, &mixedAlong}) {
      mixer->play(tone, 3);
      mixer->play(effect, 1);
    }
    skipped.skip(count);
    mixed(mixedAlong, count);
    EXPECT_EQ(skipped.voiceCount(), mixedAlong.voiceCount()) << count;
    EXPECT_EQ(skipped.samplesLeft(), mixedAlong.samplesLeft()) << count;
    EXPECT_EQ(mixed(skipped, 4), mixed(mixedAlong, 4)) << count;
  }
}

TEST(MixerTest, SamplesLeftCountTheLongestVoiceWithItsRepeats) {
  synth::Mixer mixer;
  EXPECT_EQ(mixer.samplesLeft(), 0u);
  const auto tone = quarters({1, 2, 3});
  const auto blip = quarters({1});
  mixer.play(tone, 9999);
  mixer.play(blip, 1);
  EXPECT_EQ(mixer.samplesLeft(), 3u * 9999);
  mixed(mixer, 4);
  EXPECT_EQ(mixer.samplesLeft(), 3u * 9999 - 4);
}

}  // namespace
