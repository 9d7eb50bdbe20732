// The bridge checker on the game's own stairs (arena "1", as the level scene
// builds it): walking up, turning back, and the movements that follow it;
// then the escalator-step and moving-bridge-gate rules on a small hand-built
// row of triggers, since no arena has a moving bridge.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/arenas/ArenaTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/World.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableMovingBridgeEnterGate.h"

namespace {

using Kvh::Core::GameManager;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Collectibles::Placers::CollectiblePlacer;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Entity::Passables::PassableBridge;
using Kvh::Save::SaveSystem;
using Kvh::Utility::BridgeChecker;
using Kvh::Utility::TargetFinder;

struct Change {
  bool on;
  engine::Component* cause;
  engine::Component* lastPlacer;  // the checker's, when raised
  int stage;                      // the runner's, when raised
};

// Records every change a checker announces.
struct Recorder {
  std::vector<Change> changes;
  engine::GameObject* owner = engine::GameObject::Create("BridgeListener");
  explicit Recorder(BridgeChecker* checker) {
    checker->OnBridgeStatusChange().Add(owner, [this, checker](bool on, engine::Component* c) {
      auto* stage = checker->_passableHandler.get();
      changes.push_back({on, c, checker->LastPlacer(), stage ? stage->StageIndex() : -1});
    });
  }
};

engine::Component* StepOf(const engine::Ref<Kvh::Entity::Collectibles::Placers::ICollectiblePlacer>& p) {
  return dynamic_cast<engine::Component*>(p.get());
}

struct ArenaBridgeTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};
  PassableBridge* stair = nullptr;

  void SetUp() override { content::RegisterAll(); }

  // The level scene of arena "1" on a normal (not snow) level, the race
  // started with every brain off; `stair` is a stair leaving stage 0.
  void StartOnArenaOne() {
    const auto normal = content::arenas::NormalArenas();
    int level = -1;
    for (int l = 0; l < 60 && level < 0; ++l)
      if (normal[static_cast<size_t>(l) % normal.size()] == "1" && (l + 1) % 5 != 0) level = l;
    ASSERT_GE(level, 0);
    SaveSystem::SetLevel(level);
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(level));
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.StepSeconds(0.2f);
    auto* arena = engine::FindObjectOfType<Arena>();
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->gameObject()->name(), "1");
    for (auto* brain : engine::FindObjectsOfType<TargetFinder>()) brain->SetEnabled(false);
    GameManager::StartGame();
    world.Step(2);
    for (auto* b : engine::FindObjectsOfType<PassableBridge>())
      if (b->StageIndex() == 0 && b->gameObject()->name().rfind("Stair", 0) == 0) stair = b;
    ASSERT_NE(stair, nullptr);
    ASSERT_GE(stair->_placers.size(), 4u);
  }

  // The player, or the first AI still in the race (the catch-up takes some out).
  static engine::GameObject* Runner(bool player) {
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    if (!root || root->childCount() == 0) return nullptr;
    if (player) return root->GetChild(0)->gameObject();
    for (int i = 1; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeInHierarchy()) return root->GetChild(i)->gameObject();
    return nullptr;
  }
  static engine::Joystick* Stick() { return engine::FindObjectOfType<engine::Joystick>(true); }

  // At the stair's entry, with blocks for every step and a few more.
  void PlaceAtEntry(engine::GameObject* runner) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(stair->PassableInformation()->inRef->position());
    cc->SetEnabled(true);
    runner->GetComponent<CharacterCollectibleHandler>()->AddHackyCollectible(static_cast<int>(stair->_placers.size()) + 3);
    world.Step(5);
  }
  float Z(int step) const { return StepOf(stair->_placers[static_cast<size_t>(step)])->transform()->position().z; }
};

// Up the whole stair: one true at its second step, one false when the
// runner arrives. The stair's pass trigger changes the stage while the
// runner still stands on the top steps, so the false comes from the stage
// change, with the step it touched last; leaving the last step then finds
// nothing to change.
TEST_F(ArenaBridgeTest, WalkingUpAStairIsOneTrueAtTheSecondStepAndOneFalseAtTheTop) {
  StartOnArenaOne();
  if (HasFatalFailure()) return;
  for (const bool player : {false, true}) {
    SCOPED_TRACE(player ? "player" : "AI");
    engine::GameObject* runner = Runner(player);
    ASSERT_NE(runner, nullptr);
    auto* checker = runner->GetComponent<BridgeChecker>();
    auto* handler = runner->GetComponent<CharacterPassableHandler>();
    ASSERT_NE(checker, nullptr);
    Recorder rec(checker);
    PlaceAtEntry(runner);
    if (player) {
      Stick()->SetInput({0.f, 1.f});
    } else {
      auto* brain = runner->GetComponent<TargetFinder>();
      brain->SetEnabled(true);
      brain->SetTarget(stair->PassableInformation()->AITarget.get(), TargetFinder::Status::Releasing);
    }
    // The movement follows the checker while the runner is on the stair.
    bool movementSawBridge = false;
    ASSERT_TRUE(world.StepUntil(
        [&] {
          movementSawBridge |= player ? runner->GetComponent<Kvh::Actions::Movement::PlayerMovement>()->isInBridge
                                      : runner->GetComponent<Kvh::Actions::Movement::AIMovement>()->isInBridge;
          return handler->StageIndex() == 1 && runner->transform()->position().z > Z(static_cast<int>(stair->_placers.size()) - 1) + 2.f;
        },
        60 * 20))
        << "over the stair; stage " << handler->StageIndex() << " at z " << runner->transform()->position().z
        << ", the last step at z " << Z(static_cast<int>(stair->_placers.size()) - 1);
    if (player) Stick()->SetInput({0.f, 0.f});
    world.StepSeconds(0.5f);

    ASSERT_EQ(rec.changes.size(), 2u);
    EXPECT_TRUE(rec.changes[0].on);
    EXPECT_EQ(rec.changes[0].cause, StepOf(stair->_placers[1])) << "entered the second step from below";
    EXPECT_FALSE(rec.changes[1].on);
    EXPECT_EQ(rec.changes[1].stage, 1) << "raised by the stage change";
    EXPECT_EQ(rec.changes[1].cause, rec.changes[1].lastPlacer) << "with the step touched last";
    int index = -1;
    for (size_t i = 0; i < stair->_placers.size(); ++i)
      if (StepOf(stair->_placers[i]) == rec.changes[1].cause) index = static_cast<int>(i);
    EXPECT_GT(index, 1) << "a step of this stair past the second";
    EXPECT_EQ(checker->LastPlacer(), StepOf(stair->_placers.back())) << "it went on past the last step";
    EXPECT_FALSE(checker->InBridge());
    EXPECT_EQ(checker->_bridge.get(), nullptr) << "cleared when it left the last step";
    EXPECT_TRUE(movementSawBridge);
    EXPECT_FALSE(player ? runner->GetComponent<Kvh::Actions::Movement::PlayerMovement>()->isInBridge
                        : runner->GetComponent<Kvh::Actions::Movement::AIMovement>()->isInBridge);
    if (!player) runner->GetComponent<TargetFinder>()->SetEnabled(false);
  }
}

// Up past the second step, then back down past it: true, then false, both
// from the second step; the stage never changes.
TEST_F(ArenaBridgeTest, UpPastTheSecondStepAndBackDownIsTrueThenFalse) {
  StartOnArenaOne();
  if (HasFatalFailure()) return;
  engine::GameObject* player = Runner(true);
  auto* checker = player->GetComponent<BridgeChecker>();
  Recorder rec(checker);
  PlaceAtEntry(player);
  Stick()->SetInput({0.f, 1.f});
  ASSERT_TRUE(world.StepUntil([&] { return player->transform()->position().z > Z(3); }, 60 * 10)) << "up the stair";
  EXPECT_TRUE(checker->InBridge());
  EXPECT_TRUE(player->GetComponent<Kvh::Actions::Movement::PlayerMovement>()->isInBridge);
  Stick()->SetInput({0.f, -1.f});
  ASSERT_TRUE(world.StepUntil([&] { return player->transform()->position().z < Z(0) - 1.5f; }, 60 * 10))
      << "back down";
  Stick()->SetInput({0.f, 0.f});
  world.Step(5);

  ASSERT_EQ(rec.changes.size(), 2u);
  EXPECT_TRUE(rec.changes[0].on);
  EXPECT_FALSE(rec.changes[1].on);
  EXPECT_EQ(rec.changes[1].cause, StepOf(stair->_placers[1]));
  EXPECT_EQ(player->GetComponent<CharacterPassableHandler>()->StageIndex(), 0);
  EXPECT_FALSE(checker->InBridge());
  EXPECT_FALSE(player->GetComponent<Kvh::Actions::Movement::PlayerMovement>()->isInBridge);
}

// A bare runner body pushed along +z through a row of triggers.
struct TriggerRowTest : ::testing::Test {
  engine::testing::World world;
  engine::GameObject* body = nullptr;
  BridgeChecker* checker = nullptr;

  void SetUp() override {
    engine::BuildScope([&] {
      body = engine::GameObject::Create("Runner");
      auto* cc = body->AddComponent<engine::CharacterController>();
      cc->SetRadius(0.5f);
      cc->SetHeight(2.f);
      cc->SetCenter({0.f, 1.f, 0.f});
      checker = body->AddComponent<BridgeChecker>();
    });
  }

  template <class T>
  static T* Trigger(const std::string& name, float z) {
    T* out = nullptr;
    engine::BuildScope([&] {
      auto* g = engine::GameObject::Create(name);
      g->transform()->SetPosition({0.f, 0.f, z});
      auto* box = g->AddComponent<engine::BoxCollider>();
      box->SetCenter({0.f, 1.f, 0.f});
      box->SetSize({3.f, 2.f, 0.5f});
      box->SetIsTrigger(true);
      out = g->AddComponent<T>();
    });
    return out;
  }

  // Walks the body in steps of 0.1 along z to `z`.
  void WalkTo(float z) {
    auto* cc = body->GetComponent<engine::CharacterController>();
    for (int i = 0; i < 400 && std::abs(body->transform()->position().z - z) > 0.05f; ++i) {
      cc->Move({0.f, 0.f, z > body->transform()->position().z ? 0.1f : -0.1f});
      world.Step();
    }
    // Frames without a physics step: let the last contacts come in.
    world.Step(3);
  }
};

TEST_F(TriggerRowTest, EscalatorStepsAndTheMovingBridgeGateTakeTheRunnerOffOnlyWhenOn) {
  auto* second = Trigger<CollectiblePlacer>("Second", 2.f);
  second->SetIsSecondOne(true);
  Trigger<EscalatorCollectiblePlacer>("Escalator", 4.f);
  Trigger<PassableMovingBridgeEnterGate>("Gate", 6.f);
  auto* escalator2 = Trigger<EscalatorCollectiblePlacer>("Escalator2", 8.f);
  auto* gate2 = Trigger<PassableMovingBridgeEnterGate>("Gate2", 10.f);
  body->transform()->SetPosition({0.f, 0.f, 3.f});
  Recorder rec(checker);
  world.Step(3);

  struct Case {
    const char* name;
    float to;
    bool onBefore;  // forced before the walk
    std::vector<bool> changes;
    engine::Component* cause;
  };
  const Case cases[] = {
      {"leaving an escalator step while off the bridge", 5.f, false, {}, nullptr},
      {"leaving a gate while off the bridge", 7.f, false, {}, nullptr},
      {"leaving an escalator step while on", 9.f, true, {false}, escalator2},
      {"leaving a gate while on", 11.f, true, {false}, gate2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    checker->SetInBridge(c.onBefore, nullptr);
    rec.changes.clear();
    WalkTo(c.to);
    ASSERT_EQ(rec.changes.size(), c.changes.size());
    for (size_t i = 0; i < c.changes.size(); ++i) {
      EXPECT_EQ(rec.changes[i].on, c.changes[i]);
      EXPECT_EQ(rec.changes[i].cause, c.cause);
    }
    EXPECT_FALSE(checker->InBridge());
  }
  EXPECT_TRUE(second->IsSecondOne());
}

// SetInBridge raises only on a change.
TEST_F(TriggerRowTest, SetInBridgeRaisesOnlyWhenTheStateChanges) {
  Recorder rec(checker);
  checker->SetInBridge(false, nullptr);
  checker->SetInBridge(true, body->transform());
  checker->SetInBridge(true, nullptr);
  checker->SetInBridge(false, nullptr);
  ASSERT_EQ(rec.changes.size(), 2u);
  EXPECT_TRUE(rec.changes[0].on);
  EXPECT_EQ(rec.changes[0].cause, body->transform());
  EXPECT_FALSE(rec.changes[1].on);
}

// A one-step stair: its only exit forward goes through the second-step rule
// (on) and then the last-step rule (off); back down it stays off.
TEST_F(TriggerRowTest, AStepBothSecondAndLastIsTestedByBothRulesInOrder) {
  auto* step = Trigger<CollectiblePlacer>("Only", 2.f);
  step->SetIsSecondOne(true);
  step->SetIsLastOne(true);
  Recorder rec(checker);
  world.Step();
  WalkTo(4.f);
  ASSERT_EQ(rec.changes.size(), 2u) << "entering from below, then the last-step rule on leaving";
  EXPECT_TRUE(rec.changes[0].on);
  EXPECT_FALSE(rec.changes[1].on);
  EXPECT_EQ(rec.changes[1].cause, step);
  EXPECT_FALSE(checker->InBridge());
  EXPECT_EQ(checker->LastPlacer(), step);
}

}  // namespace
