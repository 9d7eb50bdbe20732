// Knocks in a level scene as the game builds it: the arena's own runners,
// their hit triggers, stacks, animators and level-end parts. The AI brains
// are switched off so that the runners stand where the test puts them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/IAction.h"
#include "game/core/IActionHandler.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "platform/Journal.h"

namespace {

using Kvh::Core::GameManager;
using Kvh::DataHolders::ColorHolder;
using Kvh::Entity::Collectibles::CollectibleBase;
using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::ICollectible;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Interactions::IInteractable;
using Kvh::Interactions::Interactable;
using Kvh::Interactions::InteractionStatus;
using Kvh::Save::SaveSystem;

struct Runner {
  engine::GameObject* root = nullptr;
  CharacterCollectibleHandler* stack = nullptr;
  Interactable* hit = nullptr;
  bool player = false;
};

struct Fall {
  IInteractable* who;
  bool fell;
};

struct KnockTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 11, .contentDir = content::ContentDir()}};
  std::vector<Fall> falls;
  engine::GameObject* listener = nullptr;

  void SetUp() override { content::RegisterAll(); }

  // Opens the level scene of `level` and starts the race with every AI
  // brain off, as the game starts it.
  void StartLevel(int level) {
    SaveSystem::SetLevel(level);
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(level));
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.StepSeconds(0.2f);
    for (auto* brain : engine::FindObjectsOfType<Kvh::Utility::TargetFinder>()) brain->SetEnabled(false);
    listener = engine::GameObject::Create("FallListener");
    Interactable::OnFall.Add(listener, [this](IInteractable* who, bool fell) { falls.push_back({who, fell}); });
    // Only the player and one AI race, so that nobody else walks into them.
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    // (the catch-up may already have taken some AIs out).
    bool kept = false;
    for (int i = 1; i < root->childCount(); ++i) {
      engine::GameObject* g = root->GetChild(i)->gameObject();
      if (!g->activeInHierarchy()) continue;
      if (kept) g->SetActive(false);
      kept = true;
    }
    ASSERT_TRUE(kept);
    start_ = root->GetChild(0)->position();
    GameManager::StartGame();
    world.Step(2);
  }

  // Runner `index` under the runners' root: 0 is the player.
  static Runner Get(int index) {
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    Runner r;
    if (!root || index >= root->childCount()) return r;
    r.root = root->GetChild(index)->gameObject();
    r.stack = r.root->GetComponent<CharacterCollectibleHandler>();
    r.hit = r.root->GetComponentInChildren<Interactable>();
    r.player = index == 0;
    return r;
  }
  static Runner FirstAI() {
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    for (int i = 1; root && i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeInHierarchy()) return Get(i);
    return {};
  }

  static void Place(const Runner& r, glm::vec3 at) {
    auto* cc = r.root->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    r.root->transform()->SetPosition(at);
    cc->SetEnabled(true);
  }

  // Hands the runner `n` of its own blocks lying on its stage, as if it had
  // walked over them.
  void Give(const Runner& r, int n) {
    const int want = r.stack->ballCount() + n;
    for (auto* block : engine::FindObjectsOfType<CollectibleBase>()) {
      if (n == 0) break;
      if (!block->CheckAvailable(r.stack->color, false) || !block->CheckAvailable(r.stack->StageIndex())) continue;
      block->transform()->SetPosition(r.root->transform()->position() + glm::vec3(0, 1, 0));
      --n;
    }
    ASSERT_EQ(n, 0) << "not enough blocks of the runner's colour on its stage";
    ASSERT_TRUE(world.StepUntil([&] { return r.stack->ballCount() == want; }, 30));
  }

  // Extra blocks, as boosts and the snow ball hand them out.
  void GiveExtra(const Runner& r, int n) {
    const int want = r.stack->ballCount() + n;
    r.stack->AddHackyCollectible(n);
    ASSERT_TRUE(world.StepUntil([&] { return r.stack->ballCount() == want; }, 30));
  }

  // The two runners side by side, close enough for their hit triggers to
  // meet on the next physics step; where the player stood at the start.
  void Meet(const Runner& a, const Runner& b, int frames = 3) {
    const glm::vec3 spot = start_ + glm::vec3(0, 0, -1.5f);
    Place(a, spot);
    Place(b, spot + glm::vec3(1.2f, 0, 0));
    world.Step(frames);
  }
  glm::vec3 start_{0.f};

  static std::vector<ICollectible*> Blocks(const CharacterCollectibleHandler& s) {
    std::vector<ICollectible*> out;
    for (const auto& c : s._characterCollectibles()) out.push_back(c.get());
    return out;
  }
  static std::vector<ICollectible*> Blocks(const IInteractable& i) {
    std::vector<ICollectible*> out;
    for (const auto& c : i.CollectiblesOnHit()) out.push_back(c.get());
    return out;
  }
  int FallsOf(const Interactable* who, bool fell) const {
    int n = 0;
    for (const auto& f : falls) n += f.who == who && f.fell == fell ? 1 : 0;
    return n;
  }
};

// Who falls when the player and an AI meet, by their block counts and statuses.
struct KnockCase {
  const char* name;
  int playerBlocks, aiBlocks;
  InteractionStatus playerStatus, aiStatus;
  // Expected: which runner ends up knocked over.
  bool playerFalls, aiFalls;
};

TEST_F(KnockTest, TheRunnerWithAtLeastAsManyBlocksKnocksTheOtherOver) {
  const KnockCase cases[] = {
      {"more blocks knock", 3, 1, InteractionStatus::Normal, InteractionStatus::Normal, false, true},
      {"fewer blocks are knocked", 1, 3, InteractionStatus::Normal, InteractionStatus::Normal, true, false},
      {"a tie knocks exactly one", 2, 2, InteractionStatus::Normal, InteractionStatus::Normal, true, false},
      {"nothing against nothing knocks", 0, 0, InteractionStatus::Normal, InteractionStatus::Normal, true, false},
      {"a runner on a bridge is not knocked", 3, 1, InteractionStatus::Normal, InteractionStatus::InBridge, false,
       false},
      {"a runner on a bridge does not knock", 3, 1, InteractionStatus::InBridge, InteractionStatus::Normal, false,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    falls.clear();
    // Each case in a fresh level: the scene is loaded again.
    StartLevel(0);
    if (HasFatalFailure()) return;
    Runner player = Get(0), ai = FirstAI();
    ASSERT_TRUE(player.hit && ai.hit);
    Give(player, c.playerBlocks);
    Give(ai, c.aiBlocks);
    for (auto [r, s] : {std::pair{player, c.playerStatus}, std::pair{ai, c.aiStatus}})
      if (s == InteractionStatus::InBridge)
        r.root->GetComponent<Kvh::Utility::BridgeChecker>()->SetInBridge(true, nullptr);
    const auto playerBlocks = Blocks(*player.stack);
    const auto aiBlocks = Blocks(*ai.stack);
    const int hitsBefore = PlayerGAHandler::playerHitCount, gotHitBefore = PlayerGAHandler::playerGotHitCount;

    Meet(player, ai);

    EXPECT_EQ(player.hit->_interactionStatus() == InteractionStatus::FellDown, c.playerFalls);
    EXPECT_EQ(ai.hit->_interactionStatus() == InteractionStatus::FellDown, c.aiFalls);
    EXPECT_EQ(FallsOf(player.hit, true), c.playerFalls ? 1 : 0);
    EXPECT_EQ(FallsOf(ai.hit, true), c.aiFalls ? 1 : 0);
    EXPECT_EQ(PlayerGAHandler::playerHitCount - hitsBefore, c.aiFalls ? 1 : 0);
    EXPECT_EQ(PlayerGAHandler::playerGotHitCount - gotHitBefore, c.playerFalls ? 1 : 0);
    for (auto [victim, hitter, before, fell] : {std::tuple{player, ai, playerBlocks, c.playerFalls},
                                                std::tuple{ai, player, aiBlocks, c.aiFalls}}) {
      if (!fell) {
        EXPECT_EQ(victim.hit->Hitter(), nullptr);
        EXPECT_EQ(victim.stack->ballCount(), static_cast<int>(before.size()));
        continue;
      }
      // The victim's stack as it was, then thrown off grey; the hitter noted.
      EXPECT_EQ(Blocks(*victim.hit), before);
      EXPECT_EQ(victim.stack->ballCount(), 0);
      for (auto* block : before) EXPECT_TRUE(ColorsEqual(block->Color(), ColorHolder::NotrColor));
      EXPECT_EQ(victim.hit->Hitter(), hitter.root->GetComponent<Kvh::DataHolders::IColorSelector>());
    }
  }
}

TEST_F(KnockTest, AKnockedRunnerIsUpAgainAfterItsStandUpAndCannotBeKnockedMeanwhile) {
  StartLevel(0);
  Runner player = Get(0), ai = FirstAI();
  Give(player, 3);
  Meet(player, ai);
  ASSERT_EQ(ai.hit->_interactionStatus(), InteractionStatus::FellDown);
  const int frameOfKnock = engine::Time::frameCount();

  // Still down: meeting again knocks nothing, even with more blocks.
  Give(ai, 5);
  Place(player, ai.root->transform()->position() + glm::vec3(5, 0, 0));
  world.Step(2);
  Place(player, ai.root->transform()->position() + glm::vec3(1.2f, 0, 0));
  world.Step(3);
  EXPECT_EQ(player.hit->_interactionStatus(), InteractionStatus::Normal);
  EXPECT_EQ(FallsOf(player.hit, true), 0);

  // The hit clip reports the run at 1.1 s; the runner is up 0.5 s later.
  ASSERT_TRUE(world.StepUntil([&] { return ai.hit->_interactionStatus() == InteractionStatus::Normal; }, 300));
  const float down = (engine::Time::frameCount() - frameOfKnock) * world.dt();
  EXPECT_NEAR(down, 1.6f, 0.2f);
  EXPECT_EQ(FallsOf(ai.hit, false), 1);
  auto* action = ai.root->GetComponent<Kvh::Core::IActionHandler>()->CurrentAction();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->Type(), Kvh::Core::ActionType::FreeMovement);
}

TEST_F(KnockTest, TheRaceSceneLeavesNoBrainOnTheFallEvent) {
  // The player's runner, made last, empties the event after the arena's
  // brains subscribed.
  SaveSystem::SetLevel(0);
  auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(0));
  ASSERT_TRUE(op);
  ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
  world.StepSeconds(0.2f);
  ASSERT_FALSE(engine::FindObjectsOfType<Kvh::Utility::TargetFinder>().empty());
  EXPECT_FALSE(Interactable::OnFall.HasSubscribers());
}

TEST_F(KnockTest, LeavingABridgeMakesTheRunnerNormalAgain) {
  StartLevel(0);
  Runner player = Get(0), ai = FirstAI();
  auto* checker = player.root->GetComponent<Kvh::Utility::BridgeChecker>();
  checker->SetInBridge(true, nullptr);
  EXPECT_EQ(player.hit->_interactionStatus(), InteractionStatus::InBridge);
  // The stand-up does not take a runner off a bridge.
  player.hit->FixInteraction();
  EXPECT_EQ(player.hit->_interactionStatus(), InteractionStatus::InBridge);
  checker->SetInBridge(false, nullptr);
  EXPECT_EQ(player.hit->_interactionStatus(), InteractionStatus::Normal);
  // Off the bridge it is knocked again.
  Give(ai, 2);
  Meet(player, ai);
  EXPECT_EQ(player.hit->_interactionStatus(), InteractionStatus::FellDown);
}

// The snow race (every fifth level): the victim's blocks go home one per
// frame, nobody gains them and the victim feels no pulse; in the retest
// variant 3 they scatter grey as in any race. The player has no blocks of
// its own on the snow stage: its ball gives it extra ones.
TEST_F(KnockTest, InTheSnowRaceTheVictimsBlocksGoHomeOnePerFrame) {
  for (const int retest : {0, 3}) {
    SCOPED_TRACE("snowRetest_ab " + std::to_string(retest));
    SaveSystem::SetIsDebug(true);  // A/B values from the local preferences
    SaveSystem::SetSnowRetest(retest);
    StartLevel(4);
    if (HasFatalFailure()) return;
    ASSERT_EQ(SaveSystem::SnowRace(), 1) << "the fifth level races on snow";
    Runner player = Get(0), ai = FirstAI();
    GiveExtra(player, 5);
    Give(ai, 4);
    if (HasFatalFailure()) return;
    const auto before = Blocks(*ai.stack);
    const auto heavy = [] { return platform::Journal::FindAll("haptics", "haptic", {{"type", "HeavyImpact"}}).size(); };
    size_t pulses = heavy();

    Meet(ai, player, 0);
    std::vector<int> left;
    for (int frame = 0; frame < 30 && left.size() < 6; ++frame) {
      world.Step();
      if (ai.hit->_interactionStatus() == InteractionStatus::FellDown) left.push_back(ai.stack->ballCount());
    }
    ASSERT_FALSE(left.empty()) << "the AI was knocked";
    EXPECT_EQ(heavy() - pulses, 1u) << "the hitter's pulse only";
    if (retest == 3) {
      EXPECT_EQ(Blocks(*ai.hit), before);
      EXPECT_EQ(left.front(), 0);
      for (auto* block : before) EXPECT_TRUE(ColorsEqual(block->Color(), ColorHolder::NotrColor));
      continue;
    }
    EXPECT_EQ(player.stack->ballCount(), 5) << "the hitter gains nothing";
    // Noted after the first block left at once; then one each frame.
    EXPECT_EQ(Blocks(*ai.hit), std::vector<ICollectible*>(before.begin(), before.end() - 1));
    ASSERT_GE(left.size(), 4u);
    EXPECT_EQ(std::vector<int>(left.begin(), left.begin() + 4), (std::vector<int>{3, 2, 1, 0}));
    for (auto* block : before) {
      EXPECT_EQ(block->position(), block->startPos()) << "home";
      EXPECT_TRUE(ColorsEqual(block->Color(), ai.stack->color)) << "in its own colour";
    }

    // The player knocked in its turn feels nothing either.
    ASSERT_TRUE(world.StepUntil([&] { return ai.hit->_interactionStatus() == InteractionStatus::Normal; }, 300));
    Give(ai, 6);
    pulses = heavy();
    Meet(ai, player);
    EXPECT_EQ(player.hit->_interactionStatus(), InteractionStatus::FellDown);
    EXPECT_EQ(heavy(), pulses);
  }
}

}  // namespace
