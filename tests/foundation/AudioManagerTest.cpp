/*
 * Checks how the audio manager starts, keeps and stops sounds, by reading the AudioSource on the
 * manager's own object after each call. The fixture writes the wave files and makes the manager;
 * the tests then move time with Run and turn the switches in the shared SaveData.
 */
#include "foundation/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/io/Resources.h"
#include "engine/media/sound/AudioSource.h"
#include "foundation/records/SaveData.h"
#include "support/TestWorld.h"

namespace {

using namespace std::string_literals;

class AudioManagerTest : public testing::Test, public test::TestWorld {
 protected:
  using TestWorld::Run;

  AudioManagerTest() {
    // The s suffix keeps the whole header; made from a plain literal, the string would end at the
    // first zero byte.
    const std::string oneSecond =
        "RIFF\x64\x1F\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0data\x40\x1F\0\0"s +
        std::string(8000, '\x80');
    for (const char* path : {"Sounds/popIn.wav", "Sounds/freakyMenu.wav", "Old/chat.wav", "New/chat.wav"}) {
      resources.Write(path, oneSecond);
    }
  }

  AudioSource& Source() { return audio.Owner().Get<AudioSource>(); }

  AudioManager& audio = Object::Create("Audio").Add<AudioManager>();
};

TEST_F(AudioManagerTest, ASoundStartsOverOnlyWhenAskedToAndTheSwitchOnlyPreventsStarts) {
  audio.PlaySound("popIn", false, true);
  Run(0.5);
  audio.PlaySound("popIn", false, true);
  EXPECT_GT(Source().Time(), 0.4);
  audio.PlaySound("popIn", true, true);
  EXPECT_EQ(Source().Time(), 0);
  EXPECT_EQ(Source().Volume(), 0.7f);

  SaveData::Instance().soundSwitch = false;
  Run(1.5);
  EXPECT_TRUE(Source().IsPlaying());
  audio.PlaySound("popIn", true, false);
  // The loop stood near 0.5 of its one second, so 0.7 more passes the end. A restarted clip would
  // still be playing at 0.7, and one still looping would not stop: the refused call has turned
  // looping off.
  Run(0.7);
  EXPECT_FALSE(Source().IsPlaying());

  SaveData::Instance().soundSwitch = true;
  audio.PlaySound("missing", true, false);
  audio.StopSound("never played");
  Frame();
  EXPECT_EQ(world.Failures(), 0);
}

TEST_F(AudioManagerTest, TheMusicMindsItsSwitchLoopsAndIsNotRestarted) {
  SaveData::Instance().musicSwitch = false;
  audio.PlayBGM();
  EXPECT_FALSE(Source().IsPlaying());
  SaveData::Instance().musicSwitch = true;
  audio.PlayBGM();
  Run(1.5);
  audio.PlayBGM();
  EXPECT_NEAR(Source().Time(), 0.5, 0.1);
  audio.StopBGM();
  EXPECT_FALSE(Source().IsPlaying());
}

TEST_F(AudioManagerTest, AHeldClipIgnoresTheSwitchAndKeepsItsNameUntilItIsUnloaded) {
  SaveData::Instance().soundSwitch = false;
  const auto first = Service<Resources>().Load<AudioClip>("Old/chat");
  const auto second = Service<Resources>().Load<AudioClip>("New/chat");
  audio.PlayAudio(first);
  // Both paths end in chat, so this clip is refused while the first is loaded.
  audio.PlayAudio(second);
  EXPECT_EQ(Source().Clip(), first);
  first->Unload();
  audio.PlayAudio(second);
  EXPECT_EQ(Source().Clip(), second);
  EXPECT_TRUE(Source().IsPlaying());
}

TEST_F(AudioManagerTest, TheFirstOneWins) {
  // A handle turns false once its object is destroyed, where a reference would dangle.
  Handle<Object> copy = Object::Create("Copy");
  copy->Add<AudioManager>();
  Frame();
  EXPECT_FALSE(copy);
  EXPECT_EQ(AudioManager::Instance.Get(), &audio);
}

}  // namespace
