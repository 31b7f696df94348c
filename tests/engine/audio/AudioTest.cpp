/*
 * Plays a generated tone through Audio and measures what reaches the sound card, which SDL's disk
 * driver replaces with a file. SetUp makes the tone, encodes it with the lame program and chooses
 * the driver; it must run before open(), when SDL reads those settings. listen() then reduces half
 * a second of output to one peak for each wave, from which silence and gaps are told.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "engine/storage/Files.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

// A tenth of a second at 44100 frames a second. 4410 / 105 is exactly 42 waves, so the end of the
// tone meets its start without a jump when it loops.
constexpr int kToneFrames = 4410;
constexpr int kFramesAWave = 105;
constexpr int kLoudness = 10000;

// Packages a tenth of a second of a steady tone, and records what the sound card is given.
class AudioTest : public testing::Test {
 protected:
  void SetUp() override {
    std::vector<int16_t> tone(kToneFrames);
    for (int frame = 0; frame < kToneFrames; ++frame) {
      tone[frame] = static_cast<int16_t>(kLoudness * std::sin(2 * std::numbers::pi * frame / kFramesAWave));
    }
    folder.write("tone.raw", {reinterpret_cast<const char*>(tone.data()), tone.size() * sizeof(int16_t)});
    const std::string encode = "cd '" + folder.path() + "' && lame --quiet -r -m m -s 44.1 -b 96 tone.raw tone.mp3";
    // Without lame on the path there is no tone to play, so the test stops here.
    ASSERT_EQ(std::system(encode.c_str()), 0);
    files().setAssetFolder(folder.path());
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", (folder / "card.raw").c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
  }

  // The loudest sample of each wave in the coming half second, which begins once the card's buffers have drained.
  std::vector<int> listen() {
    // Bytes in a second of output: 44100 frames of two channels with two bytes each.
    constexpr size_t kSecond = 44100 * 2 * sizeof(int16_t);
    // Skips a fifth of a second beyond what is already written, so that sound from before the last
    // call is not measured.
    const size_t start = folder.read("card.raw").size() + kSecond / 5;
    std::string bytes;
    while ((bytes = folder.read("card.raw")).size() < start + kSecond / 2) usleep(5000);
    std::vector<int16_t> samples(kSecond / 2 / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data() + start, kSecond / 2);
    std::vector<int> peaks;
    // A step of 210 samples is one wave in both channels. The half second holds 44100 samples,
    // exactly 210 such steps, so the range never runs past the end.
    for (auto wave = samples.begin(); wave != samples.end(); wave += 2 * kFramesAWave) {
      peaks.push_back(*std::max_element(wave, wave + 2 * kFramesAWave));
    }
    return peaks;
  }

  bool isSilent() { return std::ranges::max(listen()) == 0; }
  // A gap as long as a wave would show as a peak near 0; half the loudness leaves room for what
  // encoding changes.
  bool soundsWithoutAGap() { return std::ranges::min(listen()) > kLoudness / 2; }

  TempFolder folder;
  Audio sound;
};

TEST_F(AudioTest, ALoopHasNoGapAndFollowsPauseBackgroundAndStop) {
  ASSERT_TRUE(sound.open());
  const EffectId finished = sound.playEffect("tone.mp3");
  EXPECT_TRUE(isSilent());
  const EffectId loop = sound.playEffect("tone.mp3", true);
  sound.stopEffect(finished);
  EXPECT_TRUE(soundsWithoutAGap()) << "a stale id must not reach the loop that took its channel";

  sound.suspend();
  EXPECT_TRUE(isSilent());
  sound.wake();
  EXPECT_TRUE(soundsWithoutAGap());

  sound.pauseEffect(loop);
  // Waking must bring back only what was sounding when the game was suspended, not a loop that was
  // paused before.
  sound.suspend();
  sound.wake();
  EXPECT_TRUE(isSilent());
  sound.resumeAllEffects();
  EXPECT_TRUE(soundsWithoutAGap());

  sound.stopAllEffects();
  // The id of a stopped loop must not start it again.
  sound.resumeEffect(loop);
  EXPECT_TRUE(isSilent());
}

TEST_F(AudioTest, MusicLoopsWithoutAGapAndStaysStoppedOnceStopped) {
  ASSERT_TRUE(sound.open());
  sound.playMusic("tone.mp3");
  EXPECT_TRUE(soundsWithoutAGap());
  sound.pauseMusic();
  EXPECT_TRUE(isSilent());
  sound.playMusic("tone.mp3");
  EXPECT_TRUE(soundsWithoutAGap());
  sound.stopMusic();
  sound.pauseMusic();
  sound.resumeMusic();
  EXPECT_TRUE(isSilent());
}

TEST_F(AudioTest, MutingHoldsForSoundsStartedLater) {
  // Set before the card is open, so the choice must be kept until there is something to mute.
  sound.setMuted(true);
  ASSERT_TRUE(sound.open());
  sound.playMusic("tone.mp3");
  sound.playEffect("tone.mp3", true);
  EXPECT_TRUE(isSilent());
}

TEST_F(AudioTest, TheGameSeesTheSameWithOrWithoutACardAndWithBrokenFiles) {
  folder.write("empty.mp3", "");
  folder.write("cut.mp3", folder.read("tone.mp3").substr(0, 100));
  folder.write("garbage.wav", "RIFF\xff\xff\xff\x7fWAVEfmt " + std::string(300, '\xff'));
  for (const std::string driver : {"dummy", "no such card"}) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    EXPECT_EQ(sound.open(), driver == "dummy");
    for (const char* name : {"tone.mp3", "empty.mp3", "cut.mp3", "garbage.wav"}) {
      SCOPED_TRACE(driver + " " + name);
      std::vector<std::string> started;
      // Set anew in each round, as it writes into that round's own list.
      sound.setObserver([&](std::string_view heard) { started.emplace_back(heard); });
      const EffectId loop = sound.playEffect(name, true);
      EXPECT_NE(sound.playEffect(name), loop);
      EXPECT_EQ(sound.playEffect("absent.mp3", true), kNoEffect);
      sound.pauseEffect(loop);
      // A paused loop still counts, while the effect played once does not.
      EXPECT_EQ(sound.loopingEffectCount(), 1);
      sound.stopEffect(loop);
      EXPECT_EQ(sound.loopingEffectCount(), 0);

      sound.playMusic(name);
      sound.pauseMusic();
      EXPECT_FALSE(sound.isMusicPlaying());
      sound.resumeMusic();
      EXPECT_TRUE(sound.isMusicPlaying());
      // The loop, the single effect and the music make three; neither the absent file nor resuming
      // the music is told.
      EXPECT_THAT(started, ElementsAre(name, name, name));
      // Taking the list also empties it, so each round finds only its own entry.
      EXPECT_THAT(files().takeMissing(), ElementsAre("absent.mp3"));
    }
    sound.close();
  }
}

}  // namespace
}  // namespace engine
