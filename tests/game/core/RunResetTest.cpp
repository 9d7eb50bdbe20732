/*
 * Checks that static game state and registered content do not carry over from one World to the
 * next. The first test goes through a table: each case changes one static inside a World, lets
 * that World end, and expects the default again in a new one. The second registers the game's
 * content and expects Restart to drop it. Both confirm the changed state first, since a check for
 * defaults would otherwise pass without proving anything.
 */
#include <gtest/gtest.h>

#include <functional>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/templates/Runners.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateHandler.h"
#include "game/core/MoneyManager.h"
#include "game/gameplay/world/ArenaSpawnerBase.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/WinLoseController.h"

using engine::testing::World;
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Core::GameManager;

namespace {
// Class-wide state that a run leaves behind, set as game code or a test sets it.
struct Leftover {
  const char* what;
  // Runs inside the first World and must leave the state different from its default.
  std::function<void()> set;
  // True when the state is back at its default.
  std::function<bool()> clean;
};
}  // namespace

TEST(RunReset, ClassWideGameStateOfARunIsGoneInTheNext) {
  // Captured by reference in the listener below, so a listener that outlived its run would still
  // write here.
  int calls = 0;
  const Leftover cases[] = {
      {"a listener capturing the test's locals", [&] { WinLoseController::OnLevelFinish.Add([&](bool) { ++calls; }); },
       [] { return !WinLoseController::OnLevelFinish.HasSubscribers(); }},
      {"the runners' finishing order", [] { WinLoseController::characters.emplace_back(nullptr); },
       [] { return WinLoseController::characters.empty(); }},
      {"the last coin balance", [] { MoneyManager::Cash = 123; }, [] { return MoneyManager::Cash == 0; }},
      {"a target level and the in-game event",
       [] {
         GameManager::TargetLevelIndex = 4;
         GameManager::SetIsInGameEvent(true);
       },
       [] { return !GameManager::TargetLevelIndex && !GameManager::IsInGameEvent(); }},
      {"the arena's authored position",
       [] { Kvh::Entity::Environment::Spawners::ArenaSpawnerBase::defaultArenaPos = {1, 2, 3}; },
       [] { return Kvh::Entity::Environment::Spawners::ArenaSpawnerBase::defaultArenaPos == glm::vec3(0.f); }},
      {"the level-ended flag", [] { Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::_levelEnded = true; },
       [] { return !Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::_levelEnded; }},
      {"the kind of level", [] { GameStateHandler::GameState = GameState::Boss; },
       [] { return GameStateHandler::GameState == GameState::Normal; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // The inner scope ends this World before the next one is made, so the two never overlap.
      World world;
      c.set();
      EXPECT_FALSE(c.clean());
    }
    World next;
    EXPECT_TRUE(c.clean());
  }
  // Raises the event after all the cases; a surviving listener would make the count 1.
  WinLoseController::OnLevelFinish(true);
  EXPECT_EQ(calls, 0);
}

TEST(RunReset, TheGamesContentIsRegisteredAgainByEachRun) {
  World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  content::RegisterAll();
  ASSERT_TRUE(engine::Template::Exists(content::templates::kPlayerRunner));
  ASSERT_TRUE(engine::SceneManager::IsRegistered(0));
  ASSERT_EQ(engine::LayerMask::NameToLayer("Player"), content::kPlayerLayer);
  world.Restart();
  // After a restart nothing is registered until RegisterAll runs again, and an unknown layer name
  // reads as -1.
  EXPECT_FALSE(engine::Template::Exists(content::templates::kPlayerRunner));
  EXPECT_FALSE(engine::SceneManager::IsRegistered(0));
  EXPECT_EQ(engine::LayerMask::NameToLayer("Player"), -1);
}
