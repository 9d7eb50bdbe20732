/*
 * Drives a SoundManager in a simulated world and judges it by the records the audio device keeps
 * of each play command. The fixture builds a new manager for each test, fills it with clips whose
 * names carry their array and index, and clears the records. Tests steer it through PlayerPrefs
 * (mute and selected skin), the saved level and stepped time, then read clip, volume and pitch
 * from the latest record.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"

using engine::AudioDevice;
using engine::PlayerPrefs;
using Kvh::Core::SoundManager;

namespace {
// Names end in the zero-based index, so Named("drop", 7) gives drop0 to drop6 and a recorded name
// shows which element was picked.
SoundManager::Clips Named(const std::string& prefix, int n) {
  SoundManager::Clips out;
  for (int i = 0; i < n; ++i) out.push_back(engine::AudioClip::Create(prefix + std::to_string(i)));
  return out;
}

struct SoundManagerTest : ::testing::Test {
  engine::testing::World world;
  SoundManager* sound = nullptr;

  void SetUp() override {
    auto* go = engine::GameObject::Create("SoundManager");
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    sound = go->AddComponent<SoundManager>();
    auto clip = [](const char* n) { return engine::AudioClip::Create(n); };
    sound->winSoundClip = clip("win");
    sound->failSoundClip = clip("fail");
    sound->collectKeySoundClip = clip("key");
    sound->confettiPopSoundClip = clip("confetti");
    sound->buttonPressSoundClip = clip("button");
    sound->placeGoldbarSoundClip = clip("goldbar");
    sound->killTextSoundClip = clip("kill");
    sound->noWaterKillTextSoundClip = clip("killNoWater");
    sound->metalSliding = clip("metal");
    sound->brickCollectSoundClips = Named("collect", 7);
    sound->brickDropSoundClips = Named("drop", 7);
    sound->brickGraySoundClips = Named("gray", 7);
    sound->wheelTick = Named("tick", 1);
    sound->snowWalkSfx = Named("snow", 3);
    // Comes last so that nothing recorded during setup counts; the tests compare Played() with
    // absolute numbers.
    AudioDevice::ClearRecords();
  }
  // Needs at least one record, since back() on an empty container is undefined. Call it only after
  // a sound that must have been recorded.
  const engine::AudioRecord& Last() const { return AudioDevice::records().back(); }
  size_t Played() const { return AudioDevice::records().size(); }
};
}  // namespace

TEST_F(SoundManagerTest, MutedPlaysNothingAndTheDropPitchDoesNotClimb) {
  PlayerPrefs::SetInt("SoundOn", 0);
  sound->PlayDropSound();
  sound->PlayWinSound();
  sound->PlayCollectSound();
  sound->PlayMetalSlidingSound();
  sound->PlayGoldbarBounceSound();
  EXPECT_EQ(Played(), 0u);
  // A muted call must leave the state alone too. Otherwise the first drop after unmuting would
  // start above pitch 1, or the bounce would count as already played.
  EXPECT_EQ(sound->dropSoundPitchCounter, 0.f);
  EXPECT_FALSE(sound->dropSoundPlayed);
}

TEST_F(SoundManagerTest, DropsInQuickSuccessionClimbAndAPauseStartsAgain) {
  std::vector<float> pitches;
  for (int i = 0; i < 10; ++i) {
    sound->PlayDropSound();
    // Read before time is stepped, so entry i belongs to drop i.
    pitches.push_back(Last().pitch);
    world.StepSeconds(0.1f);
  }
  // Each drop adds 0.02: the first plays at 1.00, the second at 1.02 and the tenth at 1.18.
  for (int i = 0; i < 10; ++i) EXPECT_NEAR(pitches[i], 1.f + 0.02f * i, 1e-4f) << i;
  // The 0.1 s gaps above keep the climb going, while this longer pause ends it and the next drop
  // is back at 1.
  world.StepSeconds(1.5f);
  sound->PlayDropSound();
  EXPECT_FLOAT_EQ(Last().pitch, 1.f);
  // The wheel tick and the gold-bar drop share the climb.
  sound->PlayWheelTickSound();
  sound->PlayGoldbarDropSound();
  // Third sound in a row with no time between them: drop 1.00, wheel tick 1.02, gold bar 1.04.
  EXPECT_NEAR(Last().pitch, 1.04f, 1e-4f);
  EXPECT_EQ(Last().clip, "goldbar");
}

TEST_F(SoundManagerTest, ClimbStandsStillAtTimeScaleZeroAndStaysBelowTheCap) {
  sound->PlayDropSound();
  engine::Time::SetTimeScale(0.f);
  // Twice the pause that restarts the climb in the test above, yet the next drop goes on at 1.02.
  // The pause is therefore measured in scaled time.
  world.StepSeconds(3.f);
  sound->PlayDropSound();
  EXPECT_NEAR(Last().pitch, 1.02f, 1e-4f);
  engine::Time::SetTimeScale(1.f);
  // Without a cap the last of these would reach 1 + 0.02 * 201 = 5.02. Only the bounds are
  // checked, not the exact pitch at the cap.
  for (int i = 0; i < 200; ++i) sound->PlayDropSound();
  EXPECT_LE(Last().pitch, SoundManager::kMaxPitch);
  EXPECT_GE(Last().pitch, 1.f);
}

TEST_F(SoundManagerTest, BlockSoundsFollowTheSelectedSkin) {
  struct Case {
    int skin;
    const char* drop;
    float volume;
  };
  // Each row gives a skin, the drop clip it selects and the volume. Skins 30 and -2 must give the
  // same result as skin 0.
  for (const Case& c : {Case{0, "drop0", 0.75f}, Case{8, "drop4", 0.55f}, Case{16, "drop6", 1.f},
                        Case{17, "drop3", 0.85f}, Case{26, "drop1", 1.f}, Case{30, "drop0", 0.75f},
                        Case{-2, "drop0", 0.75f}}) {
    SCOPED_TRACE(c.skin);
    // The skin changes between plays on one manager, so a choice kept from an earlier play would
    // fail here.
    PlayerPrefs::SetInt("CollectibleSaveSelected", c.skin);
    sound->PlayDropSound();
    EXPECT_EQ(Last().clip, c.drop);
    EXPECT_FLOAT_EQ(Last().volume, c.volume);
    sound->PlayCollectSound();
    // Adding 4 to the pointer skips the letters of "drop" and leaves the index: "drop4" becomes
    // "4", so "collect4" is expected. All three arrays share the index.
    EXPECT_EQ(Last().clip, std::string("collect") + (c.drop + 4));
    EXPECT_FLOAT_EQ(Last().volume, c.volume);
    // The collect pitch is held to a range, not to one value.
    EXPECT_GE(Last().pitch, 0.8f);
    EXPECT_LE(Last().pitch, 1.5f);
    sound->PlayGrayCollectSound();
    EXPECT_EQ(Last().clip, std::string("gray") + (c.drop + 4));
    // Gray sounds take the clip index from the skin but not the volume: skin 16 drops at 1.0 and
    // still plays gray at 0.75.
    EXPECT_FLOAT_EQ(Last().volume, 0.75f);
    EXPECT_FLOAT_EQ(Last().pitch, 1.f);
  }
}

TEST_F(SoundManagerTest, ShortOrMissingClipArraysSkipTheEffectAndLogOnce) {
  // Two clips leave only indices 0 and 1, so index 6 is past the end.
  sound->brickDropSoundClips = Named("drop", 2);
  sound->wheelTick.clear();
  PlayerPrefs::SetInt("CollectibleSaveSelected", 16);  // clip index 6
  engine::Log::Clear();
  // Each effect is asked for twice, so the counts below show that a repeated failure is logged
  // once per field.
  sound->PlayDropSound();
  sound->PlayDropSound();
  sound->PlayWheelTickSound();
  sound->PlayWheelTickSound();
  sound->reviveSoundClip = nullptr;
  sound->PlayReviveSound();
  sound->PlayReviveSound();
  EXPECT_EQ(Played(), 0u);
  // A skipped drop must not advance the climb either.
  EXPECT_EQ(sound->dropSoundPitchCounter, 0.f);
  EXPECT_EQ(engine::Log::Count("brickDropSoundClips"), 1);
  EXPECT_EQ(engine::Log::Count("wheelTick"), 1);
  EXPECT_EQ(engine::Log::Count("reviveSoundClip"), 1);
  // With no clips there is no index to pick, so the call has to return without playing.
  sound->snowWalkSfx.clear();
  sound->PlaySnowWalkSound();
  EXPECT_EQ(Played(), 0u);
}

TEST_F(SoundManagerTest, GoldbarBounceSoundsOncePerReset) {
  for (int i = 0; i < 3; ++i) sound->PlayGoldbarBounceSound();
  ASSERT_EQ(Played(), 1u);
  EXPECT_FLOAT_EQ(Last().volume, 0.45f);
  // The flag acts as a latch: the first bounce sets it, later ones are silent, and clearing it
  // allows one more.
  sound->dropSoundPlayed = false;
  sound->PlayGoldbarBounceSound();
  EXPECT_EQ(Played(), 2u);
}

TEST_F(SoundManagerTest, KnockOutSoundDependsOnTheTheme) {
  for (int theme = 0; theme < 9; ++theme) {
    SCOPED_TRACE(theme);
    // Saved levels go up in threes, so theme 2 is tested with level 8 and theme 8 with level 26.
    Kvh::Save::SaveSystem::SetLevel(theme * 3 + 2);
    sound->PlayKillTextSound();
    const bool noWater = theme == 2 || theme == 5 || theme == 6 || theme == 7;
    EXPECT_EQ(Last().clip, noWater ? "killNoWater" : "kill");
    EXPECT_FLOAT_EQ(Last().volume, 0.55f);
  }
}

TEST_F(SoundManagerTest, PlainEffectsPlayOnceAtPitchOneWithTheirVolume) {
  struct Case {
    void (SoundManager::*op)();
    const char* clip;
    float volume;
  };
  // The second drop plays at 1.02, so each effect below must set the pitch back to 1 itself.
  sound->PlayDropSound();  // leaves the source at a climbed pitch
  sound->PlayDropSound();
  const std::vector<Case> cases{{&SoundManager::PlayWinSound, "win", 1.f},
                                {&SoundManager::PlayFailSound, "fail", 0.4f},
                                {&SoundManager::PlayCollectKeySound, "key", 0.65f},
                                {&SoundManager::PlayConfettiPopSound, "confetti", 0.35f},
                                {&SoundManager::PlayButtonPressSound, "button", 0.75f},
                                {&SoundManager::PlaySnowWalkSound, "snow", 0.01f}};
  SoundManager* s = sound;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clip);
    (s->*c.op)();
    EXPECT_EQ(Last().command, engine::AudioCommand::PlayOneShot);
    // rfind with position 0 is a prefix test. The snow effect needs it because its array holds
    // snow0 to snow2.
    EXPECT_EQ(Last().clip.rfind(c.clip, 0), 0u);
    EXPECT_FLOAT_EQ(Last().volume, c.volume);
    EXPECT_FLOAT_EQ(Last().pitch, 1.f);
  }
}

TEST_F(SoundManagerTest, MetalSlidingLoopsAfterASecondAndStopEndsIt) {
  sound->PlayMetalSlidingSound();
  auto* source = sound->soundSource.get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(Last().command, engine::AudioCommand::Play);
  EXPECT_EQ(Last().clip, "metal");
  EXPECT_FLOAT_EQ(Last().delay, 1.f);
  EXPECT_TRUE(source->loop);
  // Goes past the one second start delay before asking whether the source is playing.
  world.StepSeconds(1.5f);
  EXPECT_TRUE(source->isPlaying());
  PlayerPrefs::SetInt("SoundOn", 0);  // stopping is not muted-gated
  sound->StopMetalSlidingSound();
  EXPECT_FALSE(source->loop);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SoundManagerTest, KeptSingletonASecondOneDestroysItself) {
  engine::SceneManager::RegisterScene(1, "One", [](engine::Scene) {});
  // The references are compared after the load because they turn false once their object is
  // destroyed, where a raw pointer would dangle.
  engine::Ref<SoundManager> first = sound;
  auto* other = engine::GameObject::Create("Other");
  other->AddComponent<engine::AudioSource>();
  other->AddComponent<SoundManager>();
  engine::Ref<engine::GameObject> otherRef(other);
  engine::SceneManager::LoadScene(1);
  world.Step(2);
  // The first manager has to outlive the scene change and remain the shared instance.
  EXPECT_TRUE(first);
  EXPECT_EQ(SoundManager::instance.get(), first.get());
  EXPECT_FALSE(otherRef);
}
