#include "app/native/sdl_audio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>

#include "shell/sound_bank.h"

namespace {

// SDL reads the driver from the environment each time its audio starts.
void useDriver(const char* driver) {
  setenv("SDL_AUDIODRIVER", driver, 1);
}

TEST(SdlAudioTest, WithoutADeviceTheGameRunsSilentlyAfterOneLine) {
  useDriver("no-such-driver");
  std::ostringstream errors;
  SdlAudio audio(errors);
  EXPECT_TRUE(audio.silent());
  const std::string said = errors.str();
  EXPECT_EQ(said.rfind("roomlock: no audio device", 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";

  EXPECT_TRUE(audio.renderSome(std::chrono::microseconds(0))) << "nothing to render";
  const auto music = audio.play(SoundBank::kMusic, "sndMusic", 9999);
  EXPECT_NE(audio.play(SoundBank::find("Click"), "sndClick", 1), music);
  audio.setVolume(0);
  audio.stop(music, "sndMusic");
}

// The dummy driver pulls from the mixer on SDL's audio thread as a real device would, so this
// runs the callback against plays, stops and volume changes from the game's thread.
TEST(SdlAudioTest, OnADeviceTheGamePlaysBesideTheAudioThread) {
  useDriver("dummy");
  std::ostringstream errors;
  SdlAudio audio(errors);
  ASSERT_FALSE(audio.silent()) << errors.str();
  EXPECT_EQ(errors.str(), "");

  const auto early = audio.play(SoundBank::find("Click"), "sndClick", 1);
  while (!audio.renderSome(std::chrono::milliseconds(2))) {
  }
  const auto music = audio.play(SoundBank::kMusic, "sndMusic", 9999);
  const auto again = audio.play(SoundBank::find("Click"), "sndClick", 1);
  EXPECT_NE(early, music);
  EXPECT_NE(music, again);
  audio.setVolume(0.6);
  SDL_Delay(50);
  audio.stop(music, "sndMusic");
  audio.setVolume(0);
}

}  // namespace
