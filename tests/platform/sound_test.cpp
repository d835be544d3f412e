/*
 * Exercises the sound manager in two ways. Tests using the fixture's manager give it no speaker
 * and move time by hand through Update, so ends, caps and counts can be checked without waiting.
 * The last two tests open a real speaker on SDL's dummy or disk driver, where time passes in
 * SDL_Delay and results are read from the mixer or from the recorded output.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <SDL.h>

#include "platform/audio/speaker.h"
#include "platform/platform_fixture.h"

namespace trellway {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SoundTest : PlatformTest {
  static std::filesystem::path WithClips(const std::filesystem::path& folder) {
    ReplaceFile(folder / "clips.tsv", "pop\tboard\t2\t1\nsnap\tboard\t2\t1\n");
    return folder;
  }

  Owned<> CountEnd() {
    return {&owner, [this] { ++ends; }};
  }

  // WithClips runs inside this initializer, so the clip table is on disk before the manager is
  // built from its folder.
  SoundManager sound{WithClips(folder.Path()), nullptr};
  int ends = 0;
};

TEST_F(SoundTest, ASoundEndsAfterItsDelayAndPitchedLengthWhetherHeardOrNot) {
  for (const bool muted : {false, true}) {
    ends = 0;
    sound.SetEffectsOff(muted);
    const SoundSource source = sound.Play("pop", {.delay = 0.5, .pitch = 2, .onEnd = CountEnd()});
    // At 0.9 the sound is still playing; by 2.1 in total it has ended, with its callback run once.
    sound.Update(0.9);
    EXPECT_TRUE(source.IsPlaying());
    sound.Update(0.2);
    sound.Update(1);
    EXPECT_TRUE(source && !source.IsPlaying());
    EXPECT_EQ(ends, 1);
  }
  // Two rounds but one hearing: the muted sound keeps its timing and callback without being
  // counted.
  EXPECT_EQ(sound.TimesHeard("pop"), 1);
}

TEST_F(SoundTest, ACapIsSharedByItsGroupAndFreedByAnEnd) {
  const SoundSource first = sound.PlayCapped("pop");
  sound.PlayCapped("pop");
  // A refused sound still returns a source that tests true, so only TimesHeard shows that the cap
  // held it back.
  EXPECT_TRUE(sound.PlayCapped("snap"));
  EXPECT_EQ(sound.TimesHeard("snap"), 0);
  sound.PlayCapped("snap", "own cap");
  sound.Play("snap");
  EXPECT_EQ(sound.TimesHeard("snap"), 2);
  first.Stop();
  sound.PlayCapped("snap");
  EXPECT_EQ(sound.TimesHeard("snap"), 3);
}

TEST_F(SoundTest, StoppingEndsLoopsAndDelayedSoundsWithoutCallbacks) {
  sound.Play("pop", {.loop = true, .onEnd = CountEnd()});
  sound.Play("snap", {.delay = 10, .onEnd = CountEnd()});
  sound.Update(5);
  EXPECT_THAT(sound.SoundingLoops(), ElementsAre("pop"));
  sound.StopEffects();
  sound.Update(20);
  EXPECT_THAT(sound.SoundingLoops(), IsEmpty());
  // Neither number can be negative, so a zero sum means both are zero.
  EXPECT_EQ(sound.TimesHeard("snap") + ends, 0);
}

TEST_F(SoundTest, AnUnknownClipIsACountedFailure) {
  EXPECT_FALSE(sound.Play("bang"));
  sound.PlayConnection("bang");
  EXPECT_EQ(FailureCount(), 2);
  ResetFailureCount();
}

TEST_F(SoundTest, TheBuiltClipsReachTheMixerAndASourceMayOutliveIt) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  const auto clips = GetSettings().assetDir / "audio";
  SoundSource kept;
  {
    SoundManager audible(clips, Speaker::Open(clips));
    audible.PlayConnection("Lobby");
    kept = audible.Play("QM_ingame_sfx_15_loop", {.loop = true, .pitch = 1.5f});
    const SoundSource stopped = audible.Play("QM_ingame_sfx_22_loop", {.loop = true});
    // Mix_Playing counts channels, not music, so the two loops give 2.
    EXPECT_EQ(Mix_Playing(-1), 2);
    stopped.Stop();
    for (int tries = 0; Mix_Playing(-1) > 1 && tries < 100; ++tries) SDL_Delay(10);  // It falls silent first.
    EXPECT_EQ(Mix_Playing(-1), 1);
    EXPECT_TRUE(Mix_PlayingMusic());
    audible.StopMusic();
    EXPECT_FALSE(Mix_PlayingMusic());
  }
  // The manager is gone by now, yet stopping a source it handed out must still work.
  kept.Stop();
}

// The largest step between neighbouring samples of what the device was sent, as a share of full scale.
float LargestStep(const std::filesystem::path& recording) {
  std::ifstream file(recording, std::ios::binary);
  float largest = 0;
  // Starting from zero measures the first sample against silence, so an abrupt start counts as a
  // step.
  int16_t previous = 0;
  for (int16_t sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample); previous = sample) {
    largest = std::max(largest, std::abs(static_cast<float>(sample - previous)) / INT16_MAX);
  }
  return largest;
}

TEST_F(SoundTest, ALoopStartsAndStopsWithoutAClick) {
  // It sounds at a fifth of full scale, and steps by under a fiftieth from one sample to the next.
  constexpr char kLoop[] = "QM_ingame_sfx_2222_loop";
  constexpr float kLargestStepOfTheClip = 0.02f;
  const auto recording = folder.Path() / "heard.raw";
  // Set before the speaker opens, because the disk driver picks its output file when the device is
  // opened.
  setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
  {
    const std::unique_ptr<Speaker> speaker = Speaker::Open(GetSettings().assetDir / "audio");
    ASSERT_TRUE(speaker);
    for (const Uint32 playing : {150, 230, 310, 390}) {  // Stops at several points of the wave.
      SDL_Delay(100);
      const Speaker::Ticket loop = speaker->Play(kLoop, 1, true);
      SDL_Delay(playing);
      speaker->Stop(loop);
    }
    SDL_Delay(500);
    EXPECT_EQ(Mix_Playing(-1), 0);
  }
  // Hints last for the whole process, so later tests would otherwise keep the disk driver.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  // A missing or empty recording would give a largest step of 0 and pass the next check.
  ASSERT_GT(std::filesystem::file_size(recording), 44100);
  // Cutting the loop dead at its peak would step by about 0.2, ten times this limit.
  EXPECT_LT(LargestStep(recording), kLargestStepOfTheClip);
}

}  // namespace
}  // namespace trellway
