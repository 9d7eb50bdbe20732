// Chase reports in a level scene as the game builds it: an AI runner's chase
// trigger notices the player standing beside it at the start line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Content.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterAITarget.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/Chaseable.h"
#include "game/gameplay/characters/TargetFinder.h"

namespace {

using Kvh::Core::GameManager;
using Kvh::Entity::AITargets::CharacterAITarget;
using Kvh::Entity::AITargets::IAITarget;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Interactions::Chaseable;
using Kvh::Save::SaveSystem;

struct Report {
  float at;
  IAITarget* target;
  int count;
};

struct ChaseTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};
  engine::GameObject* ai = nullptr;
  Chaseable* chase = nullptr;
  std::vector<Report> reports;
  // When the runners were made, standing side by side.
  float loadedAt = 0.f;

  void SetUp() override { content::RegisterAll(); }

  static engine::Transform* Runners() { return Kvh::Controllers::Playables::AIHackHandler::Transform.get(); }

  // The level scene with the player and the first AI, brains off, each
  // handed `playerBlocks` and `aiBlocks` extra blocks once the race starts.
  void Open(int playerBlocks, int aiBlocks) {
    SaveSystem::SetLevel(0);
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(0));
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    loadedAt = engine::Time::time();
    for (auto* brain : engine::FindObjectsOfType<Kvh::Utility::TargetFinder>()) brain->SetEnabled(false);
    ASSERT_NE(Runners(), nullptr);
    ASSERT_GE(Runners()->childCount(), 2);
    // Only the player and one AI (the catch-up may already have taken some out).
    ai = nullptr;
    for (int i = 1; i < Runners()->childCount(); ++i) {
      engine::GameObject* g = Runners()->GetChild(i)->gameObject();
      if (!g->activeInHierarchy()) continue;
      if (ai) g->SetActive(false);
      if (!ai) ai = g;
    }
    ASSERT_NE(ai, nullptr);
    chase = ai->GetComponentInChildren<Chaseable>();
    ASSERT_NE(chase, nullptr);
    chase->OnChaseableFound.Add(ai, [this](IAITarget* target, int count) {
      reports.push_back({engine::Time::time(), target, count});
    });
    GameManager::StartGame();
    Player()->GetComponent<CharacterCollectibleHandler>()->AddHackyCollectible(playerBlocks);
    ai->GetComponent<CharacterCollectibleHandler>()->AddHackyCollectible(aiBlocks);
    world.Step(5);
  }
  static engine::GameObject* Player() { return Runners()->GetChild(0)->gameObject(); }
};

struct ChaseCase {
  const char* name;
  int playerBlocks, aiBlocks;
  bool reported;
};

TEST_F(ChaseTest, ThePlayerIsReportedEveryThreeSecondsOnlyWhileItCarriesFewerBlocks) {
  const ChaseCase cases[] = {
      {"fewer blocks: worth chasing", 1, 3, true},
      {"as many blocks: no report", 2, 2, false},
      {"more blocks: no report", 3, 1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    reports.clear();
    Open(c.playerBlocks, c.aiBlocks);
    if (HasFatalFailure()) return;
    ASSERT_EQ(Player()->GetComponent<CharacterCollectibleHandler>()->ballCount(), c.playerBlocks);
    ASSERT_EQ(ai->GetComponent<CharacterCollectibleHandler>()->ballCount(), c.aiBlocks);
    world.StepSeconds(10.f);
    if (!c.reported) {
      EXPECT_TRUE(reports.empty());
      continue;
    }
    // Known 3 s after the first contact, then compared at once and every 3 s.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_NEAR(reports[0].at - loadedAt, 3.f, 0.1f);
    for (size_t i = 1; i < reports.size(); ++i) EXPECT_NEAR(reports[i].at - reports[i - 1].at, 3.f, 0.05f);
    for (const auto& r : reports) {
      EXPECT_EQ(r.target, Player()->GetComponent<CharacterAITarget>());
      EXPECT_EQ(r.count, c.playerBlocks);
    }
  }
}

TEST_F(ChaseTest, APlayerGoneBeforeItIsStoredIsFoundAgainOnTheNextContact) {
  Open(1, 3);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(chase->playerFounded);
  // The player's runner is replaced while the AI waits to store it.
  const glm::vec3 at = Player()->transform()->position();
  engine::Destroy(Player());
  world.StepSeconds(3.5f);
  EXPECT_FALSE(chase->_playerCollectibleHandler);
  EXPECT_FALSE(chase->playerFounded);
  EXPECT_TRUE(reports.empty());

  auto* fresh = engine::Instantiate(engine::Template::Find(content::templates::kPlayerRunner), at,
                                    glm::quat(1, 0, 0, 0), Runners());
  ASSERT_NE(fresh, nullptr);
  fresh->transform()->SetSiblingIndex(0);
  // A fresh runner that has taken nothing yet.
  world.StepSeconds(4.f);
  EXPECT_TRUE(chase->_playerCollectibleHandler);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].target, fresh->GetComponent<CharacterAITarget>());
  EXPECT_EQ(reports[0].count, 0);
}

}  // namespace
