/*
 * Checks a set of small game helpers, each in its own test. The shuffles and the remap are plain
 * functions called directly on values. The others work on engine objects, so their tests create a
 * World first, build the few objects they need, and then look at engine state, callbacks or the
 * platform journal. Layer names and reward listeners are reached through static calls, so the
 * tests that add them also remove them.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/CanvasScalerHelper.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/ColliderChecker.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/core/Context.h"
#include "game/core/DDOS.h"
#include "game/core/Destroyer.h"
#include "game/core/ExtensionMethods.h"
#include "game/core/KvhVib.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "platform/Journal.h"

using Kvh::Utility::CollectionRandomiser;

namespace {
engine::AnimationClip Clip(const char* name, float length) {
  engine::AnimationClip c;
  c.name = name;
  c.length = length;
  return c;
}
}  // namespace

TEST(CollectionRandomiser, ShortArraysComeBackUnchangedAndLongOnesArePermutations) {
  std::vector<int> empty;
  std::vector<int> one{7};
  // Zero or one element leaves nothing to swap, so the seed has no effect.
  EXPECT_TRUE(CollectionRandomiser::ShuffleArray(empty, 3).empty());
  EXPECT_EQ(CollectionRandomiser::ShuffleList(one, 3), std::vector<int>{7});
  std::vector<int> v(20);
  for (int i = 0; i < 20; ++i) v[i] = i;
  // The reference matters: the shuffle works in place and returns its argument, and a copy would
  // fail the address check below.
  auto& same = CollectionRandomiser::ShuffleArray(v, 42);
  EXPECT_EQ(&same, &v);
  auto sorted = v;
  std::sort(sorted.begin(), sorted.end());
  // Sorting must give back 0 to 19, which shows that no element was lost or doubled.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sorted[i], i);
  std::vector<int> again(20);
  for (int i = 0; i < 20; ++i) again[i] = i;
  // Also ties the two functions together: ShuffleList has to give the same order as ShuffleArray
  // for seed 42.
  EXPECT_EQ(CollectionRandomiser::ShuffleList(again, 42), v);  // same seed, same order
}

TEST(CollectionRandomiser, PatternShuffleKeepsRotationsPairedAndSurvivesShortRotations) {
  Kvh::Entity::Environment::SpawnPositionData d;
  for (int i = 0; i < 10; ++i) {
    // Position x and rotation y both carry the starting index, so a pair that was split up shows
    // as two different numbers.
    d.spawnPositions.push_back({float(i), 0, 0});
    d.spawnRotations.push_back({0, float(i), 0});
  }
  CollectionRandomiser::ShufflePaternArray(d, 9);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(d.spawnPositions[i].x, d.spawnRotations[i].y);
  // Unshuffled data gives 0 + 10 * 1 = 10. With the values 0 to 9 no other first two elements give
  // 10, so this fails only when both stayed in place.
  EXPECT_NE(d.spawnPositions[0].x + 10 * d.spawnPositions[1].x, 10.f);  // moved

  Kvh::Entity::Environment::SpawnPositionData shortRot;
  shortRot.spawnPositions.resize(6);
  // One rotation for six positions cannot be paired, so it must stay as it is, without being read
  // or written past its end.
  shortRot.spawnRotations = {{1, 2, 3}};
  CollectionRandomiser::ShufflePaternArray(shortRot, 9);
  EXPECT_EQ(shortRot.spawnRotations.size(), 1u);
  EXPECT_EQ(shortRot.spawnRotations[0], glm::vec3(1, 2, 3));
}

TEST(ExtensionMethods, RemapExtrapolatesAndSurvivesAnEmptyRange) {
  struct Case {
    float v, f1, t1, f2, t2, expected;
  };
  // Values outside the source range are not clamped: 20 in 0..10 maps to 2 in 0..1, and -10 maps
  // to 2 + (-1) * 2 = 0 in 2..4. The last row has a source range of zero width, where a plain
  // division would be by zero; the start of the target range, 7, is expected.
  for (const Case& c : {Case{5, 0, 10, 0, 1, 0.5f}, Case{20, 0, 10, 0, 1, 2.f}, Case{-10, 0, 10, 2, 4, 0.f},
                        Case{3, 1, 1, 7, 9, 7.f}}) {
    EXPECT_FLOAT_EQ(Kvh::Utility::ExtensionMethods::Remap(c.v, c.f1, c.t1, c.f2, c.t2), c.expected);
  }
}

TEST(RewardAnimationCallEventChannel, WithoutAListenerNoCallbackRunsWithOneEverythingIsPassedOn) {
  using Kvh::EventChannels::RewardAnimationCallEventChannel;
  engine::testing::World world;
  int arrived = 0, done = 0;
  // With nobody listening the request returns false, and the caller cannot count on either
  // callback.
  EXPECT_FALSE(RewardAnimationCallEventChannel::RequestReward(Kvh::UI::RewardType::Coin, nullptr, [&] { ++arrived; },
                                                              [&] { ++done; }));
  EXPECT_EQ(arrived + done, 0);
  auto* target = engine::GameObject::Create("target")->transform();
  Kvh::UI::RewardType seen = Kvh::UI::RewardType::None;
  // The listener captures locals by reference, so it has to be removed with this token before the
  // test ends; a later request would otherwise use dead variables.
  auto token = RewardAnimationCallEventChannel::OnRequest.Add(
      [&](Kvh::UI::RewardType t, engine::Transform* to, auto arrive, auto finish) {
        seen = t;
        EXPECT_EQ(to, target);
        arrive();
        finish();
      });
  EXPECT_TRUE(RewardAnimationCallEventChannel::RequestReward(Kvh::UI::RewardType::Ticket, target, [&] { ++arrived; },
                                                             [&] { ++done; }));
  EXPECT_EQ(seen, Kvh::UI::RewardType::Ticket);
  // Both callbacks have run by the time RequestReward returns, because the listener calls them
  // directly.
  EXPECT_EQ(arrived, 1);
  EXPECT_EQ(done, 1);
  RewardAnimationCallEventChannel::OnRequest.Remove(token);
}

TEST(KeptObjects, DDOSMovesToTheRootAndSurvivesALoadWhileDestroyerWaitsItsDelay) {
  engine::testing::World world;
  engine::SceneManager::RegisterScene(0, "A", [](engine::Scene) {});
  engine::SceneManager::RegisterScene(1, "B", [](engine::Scene) {});
  engine::SceneManager::LoadScene(0);
  world.Step();
  auto* parent = engine::GameObject::Create("parent");
  // Starts as a child on purpose: it would go away with its parent at the scene change if it
  // stayed there.
  auto* kept = engine::GameObject::Create("kept", parent->transform());
  kept->AddComponent<Kvh::Utility::DDOS>();
  // Checked without a step in between, so the move to the root happens while the component is
  // being added.
  EXPECT_EQ(kept->transform()->parent(), nullptr);
  engine::Ref<engine::GameObject> keptRef(kept), parentRef(parent);
  engine::SceneManager::LoadScene(1);
  world.Step();
  EXPECT_TRUE(keptRef);
  EXPECT_FALSE(parentRef);

  auto* timed = engine::GameObject::Create("timed");
  // The delay is set after the component was added, so it must not be read during the add.
  timed->AddComponent<Kvh::Utility::Destroyer>()->delay = 0.5f;
  engine::Ref<engine::GameObject> timedRef(timed);
  // 0.4 s is short of the 0.5 s delay; the next 0.2 s bring the total to 0.6 s and past it.
  world.StepSeconds(0.4f);
  EXPECT_TRUE(timedRef);
  world.StepSeconds(0.2f);
  EXPECT_FALSE(timedRef);
}

// ---- physics, screen, haptics and animation helpers ----

namespace {
// Builds an object with a box collider at a given place and layer. The collider keeps its default
// size, and the pointer returned is not for the caller to delete.
engine::BoxCollider* Box(const char* name, glm::vec3 at, int layer, bool trigger = false) {
  auto* g = engine::GameObject::Create(name);
  g->layer = layer;
  g->transform()->SetPosition(at);
  auto* c = g->AddComponent<engine::BoxCollider>();
  c->SetIsTrigger(trigger);
  return c;
}
}  // namespace

TEST(ColliderChecker, FindsCollidersAndTriggersOfTheNamedLayerInTheBox) {
  engine::testing::World world;
  engine::LayerMask::Define(8, "Collectible");
  auto* centre = engine::GameObject::Create("centre")->transform();
  centre->SetPosition({100, 0, 0});
  // Offset by 7, 4 and -7 from the centre, so it lies within 7.5 on each axis, near a corner of
  // the box.
  auto* near = Box("near", {107, 4, -7}, 8);
  auto* trigger = Box("trigger", {95, 0, 0}, 8, true);
  Box("far", {109, 0, 0}, 8);  // beyond 7.5 + 0.5
  // Sits exactly at the centre, so only its layer can keep it out of the result.
  Box("other layer", {100, 0, 0}, 0);
  auto found = Kvh::Utility::ColliderChecker::GetCollidersAround(centre, "Collectible");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_NE(std::find(found.begin(), found.end(), near), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), trigger), found.end());
  EXPECT_TRUE(Kvh::Utility::ColliderChecker::GetCollidersAround(centre, "No Such Layer").empty());
  // Clears the layer name defined above so that it does not carry over into other tests.
  engine::LayerMask::ResetNames();
}

TEST(CollisionIgnoreSetter, SetsThePairOnlyWhenItDiffers) {
  engine::testing::World world;
  auto* a = Box("a", {0, 0, 0}, 0);
  auto* b = Box("b", {0, 0, 0}, 0);
  using Kvh::Utility::CollisionIgnoreSetter;
  // The order covers setting, setting again, clearing, clearing again and setting once more; a
  // repeated value must leave the pair as it is.
  for (bool ignore : {true, true, false, false, true}) {
    CollisionIgnoreSetter::SetCollisionIgnore(a, b, ignore);
    EXPECT_EQ(engine::Physics::GetIgnoreCollision(a, b), ignore);
  }
  CollisionIgnoreSetter::SetCollisionIgnore(a, nullptr, false);  // skipped
  // The loop ended with the pair ignored, and the call with a null collider must not change that.
  EXPECT_TRUE(engine::Physics::GetIgnoreCollision(a, b));
}

TEST(CanvasScalerHelper, TallScreensMatchHalfwayOthersTheHeight) {
  engine::testing::World world;
  struct Case {
    int w, h;
    float match;
  };
  // Height over width decides: 1950 / 900 = 2.17 and 1000 / 550 = 1.82 give 0.5, while 1920 / 1080
  // = 1.78 and the landscape screen give 1. The limit lies between 1.78 and 1.82.
  for (const Case& c : {Case{900, 1950, 0.5f}, Case{1080, 1920, 1.f}, Case{550, 1000, 0.5f}, Case{1920, 1080, 1.f}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    engine::Screen::SetResolution(c.w, c.h);
    auto* g = engine::GameObject::Create("canvas");
    auto* scaler = g->AddComponent<engine::CanvasScaler>();
    // The helper is added while the object is inactive, so the scaler and the resolution are both
    // in place when it is activated.
    g->SetActive(false);
    g->AddComponent<Kvh::Utility::CanvasScalerHelper>();
    g->SetActive(true);
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, c.match);
  }
  // Without a scaler nothing happens.
  engine::GameObject::Create("plain")->AddComponent<Kvh::Utility::CanvasScalerHelper>();
}

TEST(KvhVib, EachTypeGivesItsPulse) {
  engine::testing::World world;
  struct Case {
    VibType type;
    const char* pulse;
  };
  for (const Case& c : {Case{VibType::Light, "LightImpact"}, Case{VibType::Medium, "MediumImpact"},
                        Case{VibType::UI, "MediumImpact"}, Case{VibType::Heavy, "HeavyImpact"},
                        Case{VibType::Selection, "Selection"}, Case{VibType::Vibrate, "Vibrate"}}) {
    // Medium and UI share a pulse and follow each other, so an entry left from the previous pass
    // would hide a missing one.
    platform::Journal::Clear();
    Kvh::Utility::KvhVib::Vibrate(c.type);
    EXPECT_NE(platform::Journal::Find("haptics", "haptic", {{"type", c.pulse}}), nullptr) << c.pulse;
  }
}

TEST(Context, AnimatePlaysTheAnimationAmongItsChildren) {
  engine::testing::World world;
  auto* root = engine::GameObject::Create("context");
  auto* ctx = root->AddComponent<Context>();
  ctx->Animate();  // no animation: nothing
  auto* child = engine::GameObject::Create("anim", root->transform());
  auto* anim = child->AddComponent<engine::Animation>();
  // With automatic play off, only Animate() can have started the clip.
  anim->playAutomatically = false;
  anim->AddClip(Clip("pop", 1.f));
  anim->clip = "pop";
  // The child was added after the first call found nothing, so an empty result must not be
  // remembered.
  ctx->Animate();
  EXPECT_TRUE(anim->IsPlaying("pop"));
}
