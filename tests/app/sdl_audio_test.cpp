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

void renderAll(SdlAudio& audio) {
  while (!audio.renderSome(std::chrono::milliseconds(2))) {
  }
}

TEST(SdlAudioTest, WithoutADeviceTheGameRunsSilentlyAfterOneLineAndSdlAudioIsShut) {
  useDriver("no-such-driver");
  std::ostringstream errors;
  SdlAudio audio(errors);
  EXPECT_EQ(errors.str(), "") << "nothing is opened before the first frame";
  EXPECT_TRUE(audio.renderSome(std::chrono::microseconds(0))) << "nothing to render";
  EXPECT_TRUE(audio.silent());
  // A subsystem left initialised keeps SDL's hot-plug thread polling for nothing.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
  const std::string said = errors.str();
  EXPECT_EQ(said.rfind("roomlock: no audio device", 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line";

  audio.setVolume(0.6);
  const auto music = audio.play(SoundBank::kMusic, "sndMusic", 9999);
  EXPECT_NE(audio.play(SoundBank::find("Click"), "sndClick", 1), music);
  audio.stop(music, "sndMusic");
  EXPECT_FALSE(audio.sleepWhenQuiet());
  EXPECT_EQ(errors.str(), said) << "the device is not looked for again";
}

// The dummy driver pulls from the mixer on SDL's audio thread as a real device would, so this
// runs the callback against plays, stops and volume changes from the game's thread.
TEST(SdlAudioTest, OnADeviceTheGamePlaysBesideTheAudioThread) {
  useDriver("dummy");
  std::ostringstream errors;
  SdlAudio audio(errors);
  const auto early = audio.play(SoundBank::find("Click"), "sndClick", 1);
  ASSERT_FALSE(audio.silent()) << errors.str();
  EXPECT_EQ(errors.str(), "");
  renderAll(audio);
  const auto music = audio.play(SoundBank::kMusic, "sndMusic", 9999);
  const auto again = audio.play(SoundBank::find("Click"), "sndClick", 1);
  EXPECT_NE(early, music);
  EXPECT_NE(music, again);
  audio.setVolume(0.6);
  SDL_Delay(50);
  audio.stop(music, "sndMusic");
  audio.setVolume(0);
}

// The audio starts and stops on a thread of its own: waits for it to be `awake` (or not), as
// the event loop would go on asking, for at most a second.
bool turns(SdlAudio& audio, bool awake) {
  for (int tries = 0; tries < 100; ++tries) {
    audio.sleepWhenQuiet();
    if (audio.awake() == awake) return true;
    SDL_Delay(10);
  }
  return false;
}

TEST(SdlAudioTest, SdlAudioSleepsWhileNothingCanBeHeardAndWakesForTheNextSound) {
  useDriver("dummy");
  std::ostringstream errors;
  SdlAudio audio(errors, std::chrono::milliseconds(0));
  audio.setVolume(0.6);
  renderAll(audio);
  ASSERT_FALSE(audio.silent()) << errors.str();
  ASSERT_TRUE(turns(audio, false)) << "nothing plays after the start";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);

  // A click wakes it, and it sleeps again once the click is over.
  audio.play(SoundBank::find("Click"), "sndClick", 1);
  EXPECT_TRUE(audio.sleepWhenQuiet()) << "the click is still to be heard";
  EXPECT_TRUE(turns(audio, true));
  EXPECT_TRUE(turns(audio, false));

  // The music in the background: silent, so asleep, and woken when the game comes back.
  const auto music = audio.play(SoundBank::kMusic, "sndMusic", 9999);
  EXPECT_TRUE(turns(audio, true));
  audio.setVolume(0);
  EXPECT_TRUE(turns(audio, false));
  audio.play(SoundBank::find("Click"), "sndClick", 1);
  SDL_Delay(50);
  EXPECT_FALSE(audio.awake()) << "a sound at volume 0 runs silently";
  audio.setVolume(0.6);
  EXPECT_TRUE(turns(audio, true));
  audio.stop(music, "sndMusic");
  EXPECT_TRUE(turns(audio, false));
  audio.setVolume(0.6);
  SDL_Delay(50);
  EXPECT_FALSE(audio.awake()) << "nothing plays: the volume alone wakes nothing";
  EXPECT_EQ(errors.str(), "");
}

}  // namespace
