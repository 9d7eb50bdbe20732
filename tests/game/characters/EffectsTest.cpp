/*
 * Triggers the effects of runners, picked blocks and the end stage, and reads the result from the
 * engine's particle systems and trail renderers. A runner's effects are children under "Effects";
 * an animation call can start them, and the player can also reach them by name through its
 * EffectController. The world is stepped between an action and its check wherever the result
 * depends on simulated time, as with particle counts, wind rates, trail stops and trigger
 * contacts.
 */
#include <stdexcept>
#include <string>

#include "content/arenas/ArenaTemplates.h"
#include "content/templates/Blocks.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/IEffect.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/WindParticle.h"
#include "game/gameplay/world/MainCollectible.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Controllers::Playables::AnimationController;
using Kvh::Controllers::Playables::EffectController;

namespace {

// Gives null both when the path names no child and when that child has no particle system.
engine::ParticleSystem* Particles(engine::GameObject* runner, const std::string& path) {
  engine::Transform* t = runner->transform()->Find(path);
  return t ? t->gameObject()->GetComponent<engine::ParticleSystem>() : nullptr;
}

using EffectsTest = RunnerTest;

TEST_F(EffectsTest, RunnerAnimationsPlayTheirEffects) {
  // The empty value goes with GetHit, which is called without one, while Fall and Slide are
  // switched on with true.
  struct Case {
    const char* runner;
    const char* parameter;
    AnimationController::Value value;
    const char* effect;
  };
  const Case cases[] = {
      {content::templates::kPlayerRunner, "GetHit", {}, "Effects/Poof"},
      {content::templates::kAIRunner, "GetHit", {}, "Effects/Poof"},
      {content::templates::kPlayerRunner, "Fall", true, "Effects/Dust"},
      {content::templates::kAIRunner, "Slide", true, "Effects/Dust"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.runner) + " " + c.parameter);
    auto* runner = Spawn(c.runner);
    world.Step();
    auto* ps = Particles(runner, c.effect);
    ASSERT_NE(ps, nullptr);
    // The effect must be silent beforehand, or the check after the call would prove nothing.
    EXPECT_FALSE(ps->isPlaying());
    runner->GetComponent<AnimationController>()->CallAnimation(c.parameter, c.value);
    EXPECT_TRUE(ps->isPlaying());
    // Playing is visible right after the call, but particles are counted only once a frame has
    // run.
    world.Step();
    EXPECT_GT(ps->particleCount(), 0);
    engine::DestroyImmediate(runner);
  }
}

TEST_F(EffectsTest, PlayerReachesSmokeByNameAndAnUnknownNameIsAnError) {
  auto* player = Spawn(content::templates::kPlayerRunner);
  auto* effects = player->GetComponent<EffectController>();
  ASSERT_NE(effects, nullptr);
  // Fetched by its path, independently of the controller, to show that the name leads to this very
  // particle system.
  auto* smoke = Particles(player, "Effects/Smoke");
  (*effects)["Smoke"]->Play();
  EXPECT_TRUE(smoke->isPlaying());
  effects->Get("Smoke")->Stop();
  EXPECT_FALSE(smoke->isEmitting());
  try {
    // Reaching the line after this one means nothing was thrown, and the test fails there.
    effects->Get("Sparkles");
    FAIL() << "no error";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "There is not a particle system with Sparkles name");
  }
  // AI runners have no controller: their effects are reached through their animations.
  EXPECT_EQ(Spawn(content::templates::kAIRunner)->GetComponent<EffectController>(), nullptr);
}

TEST_F(EffectsTest, SnowRaceKeepsOnlySmokeSwitchedOn) {
  // Set before the spawn, so the runner already finds the snow race when it is created.
  Kvh::Save::SaveSystem::SetSnowRace(1);
  auto* player = Spawn(content::templates::kPlayerRunner);
  auto* effects = player->GetComponent<EffectController>();
  for (const char* name : {"Poof", "Dust", "Smoke"}) {
    SCOPED_TRACE(name);
    // An effect that is switched off can still be looked up by name, so callers need no special
    // case in a snow race.
    EXPECT_NO_THROW(effects->Get(name));
    EXPECT_EQ(player->transform()->Find(std::string("Effects/") + name)->gameObject()->activeSelf(),
              std::string(name) == "Smoke");
  }
  // The knock's poof stays silent as well.
  player->GetComponent<AnimationController>()->CallAnimation("GetHit");
  EXPECT_FALSE(Particles(player, "Effects/Poof")->isPlaying());
}

TEST_F(EffectsTest, WindFollowsThePlayersSpeedBoost) {
  auto* player = Spawn(content::templates::kPlayerRunner);
  auto* wind = player->GetComponentInChildren<Kvh::Entity::Effects::WindParticle>();
  ASSERT_NE(wind, nullptr);
  auto* movement = player->GetComponent<Kvh::Actions::Movement::PlayerMovement>();
  const float max = wind->maxEmissionRate;
  // The share rises linearly from 0 at multiplier 1 to 1 at 1.75 and is clamped outside that
  // range: 1.375 gives 0.375 / 0.75 = 0.5, while 0.5 stays at 0 and 2.5 at 1.
  const std::pair<float, float> cases[] = {{0.5f, 0.f}, {1.f, 0.f}, {1.375f, 0.5f}, {1.75f, 1.f}, {2.5f, 1.f}};
  for (const auto& [multiplier, share] : cases) {
    SCOPED_TRACE(multiplier);
    movement->speedMultiplier = multiplier;
    world.Step();
    EXPECT_NEAR(Particles(player, "Effects/Wind")->emission.rateOverDistance, share * max, 1e-4f);
  }
}

TEST_F(EffectsTest, PickedBlockTrailsShowForTheirOwnTimeAfterEachPlay) {
  auto* block = Spawn(content::templates::kMainCollectible)->GetComponent<Kvh::Entity::Collectibles::MainCollectible>();
  ASSERT_NE(block, nullptr);
  ASSERT_EQ(block->effects.size(), 2u);
  auto trails = block->GetComponentsInChildren<engine::TrailRenderer>(true);
  ASSERT_EQ(trails.size(), 2u);
  for (auto* t : trails) EXPECT_FALSE(t->enabled());

  // Counted from this play, the second one comes at 0.3 s, so the stops are due at 0.6 s and 0.9
  // s. The check at 0.65 s falls between them and finds the trail off.
  block->effects[0]->Play();
  world.StepSeconds(0.3f);
  block->effects[0]->Play();
  EXPECT_TRUE(trails[0]->enabled());
  // The first play's stop still comes 0.6 s after it.
  world.StepSeconds(0.35f);
  EXPECT_FALSE(trails[0]->enabled());
  // The old points are cleared as well, so the next play does not begin with the previous streak.
  EXPECT_EQ(trails[0]->positionCount(), 0);
  // Played again, it is ended by the second play's stop, still pending.
  block->effects[0]->Play();
  world.StepSeconds(0.2f);
  EXPECT_TRUE(trails[0]->enabled());
  // The third play came at 0.65 s and its own stop is due at 1.25 s. The trail is still on at 0.85
  // s and off at 0.95 s, so the stop at 0.9 s must have ended it.
  world.StepSeconds(0.1f);
  EXPECT_FALSE(trails[0]->enabled());
}

TEST_F(EffectsTest, ConfettiAtTheStairTopPopsForThePlayerOnly) {
  Floor();
  auto* stage = Spawn(content::arenas::kEndStage, {0, 0, 40});
  ASSERT_NE(stage, nullptr);
  engine::Transform* confetti = stage->transform()->Find("Confetti");
  ASSERT_NE(confetti, nullptr);
  auto spotsPlaying = [&] {
    int n = 0;
    // Each playing system adds one to the count, and the true argument includes inactive children
    // in the search.
    for (auto* ps : confetti->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) n += ps->isPlaying();
    return n;
  };
  const glm::vec3 at = confetti->Find("Trigger")->position();
  world.Step();
  // Spawned 6 units short of the trigger and moved in afterwards, so the runner enters it instead
  // of starting inside.
  auto* ai = Spawn(content::templates::kAIRunner, at + glm::vec3(0, 0, -6));
  world.Step();
  ai->transform()->SetPosition(at);
  world.Step(2);
  EXPECT_EQ(spotsPlaying(), 0);
  // The AI runner is still standing in the trigger at this point, and its presence must not keep
  // the player from setting off both spots.
  auto* player = Spawn(content::templates::kPlayerRunner, at + glm::vec3(0, 0, -6));
  world.Step();
  player->transform()->SetPosition(at);
  world.Step(2);
  EXPECT_EQ(spotsPlaying(), 2);
}

}  // namespace
