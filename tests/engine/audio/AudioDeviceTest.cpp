#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using engine::AudioClip;
using engine::AudioCommand;
using engine::AudioDevice;
using engine::AudioSource;
using engine::GameObject;

namespace {
engine::testing::WorldOptions Exact() {
  engine::testing::WorldOptions o;
  o.dt = 1.f / 64.f;
  return o;
}

struct AudioTest : ::testing::Test {
  engine::testing::World world{Exact()};
  std::shared_ptr<AudioClip> music = AudioClip::Create("Music", 2.f);
  std::shared_ptr<AudioClip> collect = AudioClip::Create("Collect", 0.25f);
  AudioSource* source = nullptr;

  void SetUp() override {
    auto* g = GameObject::Create("SoundManager");
    source = g->AddComponent<AudioSource>();
    source->playOnAwake = false;
  }
};
}  // namespace

TEST_F(AudioTest, RecordsPlaysAndOneShotsWithTheirVolumes) {
  source->clip = music;
  source->SetVolume(0.5f);
  source->SetPitch(1.2f);
  source->loop = true;
  source->Play();
  source->PlayOneShot(collect, 0.8f);
  source->PlayOneShot(collect);  // overlaps the first

  const auto& r = AudioDevice::records();
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].command, AudioCommand::Play);
  EXPECT_EQ(r[0].clip, "Music");
  EXPECT_EQ(r[0].source, "SoundManager");
  EXPECT_FLOAT_EQ(r[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(r[0].pitch, 1.2f);
  EXPECT_TRUE(r[0].loop);
  EXPECT_EQ(r[1].command, AudioCommand::PlayOneShot);
  EXPECT_FLOAT_EQ(r[1].volume, 0.4f);  // source volume times the scale
  EXPECT_FALSE(r[1].loop);
  EXPECT_FLOAT_EQ(r[2].volume, 0.5f);
  EXPECT_EQ(AudioDevice::PlayCount("Collect"), 2);
  EXPECT_EQ(AudioDevice::voices().size(), 3u);

  // One-shots end with their clip (0.25 s at pitch 1.2); the loop goes on.
  world.Step(14);
  EXPECT_EQ(AudioDevice::voices().size(), 1u);
  EXPECT_TRUE(source->isPlaying());
  world.Step(200);
  EXPECT_TRUE(source->isPlaying());

  // Stop also ends one-shots on that source.
  source->PlayOneShot(collect);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(AudioDevice::voices().empty());
  EXPECT_EQ(AudioDevice::records().back().command, AudioCommand::Stop);
}

TEST_F(AudioTest, ClipEndsInRealTimeAndSourcesFollowTheirObject) {
  source->clip = collect;
  engine::Time::SetTimeScale(0.f);  // sound goes on while the game is paused
  source->Play();
  world.Step(15);
  EXPECT_TRUE(source->isPlaying());
  world.Step(2);
  EXPECT_FALSE(source->isPlaying());

  // A listener pause holds every voice.
  source->Play();
  engine::AudioListener::SetPause(true);
  world.Step(100);
  EXPECT_TRUE(source->isPlaying());
  engine::AudioListener::SetPause(false);

  // An inactive source plays nothing and stops what it played.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  // playOnAwake plays the clip when the source becomes active.
  const int before = AudioDevice::PlayCount("Collect");
  source->playOnAwake = true;
  source->gameObject()->SetActive(true);
  EXPECT_EQ(AudioDevice::PlayCount("Collect"), before + 1);

  // Pitch stays within what the device supports.
  source->SetPitch(7.f);
  EXPECT_FLOAT_EQ(source->pitch(), 3.f);
}
