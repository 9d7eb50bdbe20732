// The level end as the level scene runs it: booted from the boot scene onto
// the first theme scene, with the arena, runners and end stage it places.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/TutorialSwipe.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/AILevelEndBehaviour.h"
#include "game/results/EndCanvas.h"
#include "game/results/EndCube.h"
#include "game/results/EndPassableHolder.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/WinLoseController.h"
#include "tests/game/results/LevelSceneRunners.h"

using namespace level_scene;

namespace {

using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Environment::LevelEnd::AILevelEndBehaviour;
using Kvh::Entity::Environment::LevelEnd::EndCube;
using Kvh::Entity::Environment::LevelEnd::EndPassableHolder;
using Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase;
using Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour;

struct LevelSceneEndTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 5, .contentDir = content::ContentDir()}};

  // Every level end of the scene: frame, game time and result.
  struct Finish {
    int frame;
    float time;
    bool won;
    int carried;  // by the player at that moment
  };
  std::vector<Finish> finishes;
  engine::EventToken finishToken;

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
    // Arena placement and the graph load settle before the start tap.
    world.StepSeconds(1.f);
    finishToken = WinLoseController::OnLevelFinish.Add([this](bool won) {
      finishes.push_back({engine::Time::frameCount(), engine::Time::time(), won, Carried()});
    });
  }
  void TearDown() override { WinLoseController::OnLevelFinish.Remove(finishToken); }

  // The start screen's tap.
  static void StartRace() { level_scene::StartRace(); }
  static Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler* Stack() {
    return Player()->GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>();
  }
  static int Carried() { return Runners() ? Stack()->ballCount() : -1; }
  // Walks the player over blocks it may take until it carries `count`.
  void Collect(int count) {
    for (auto* block : engine::FindObjectsOfType<Kvh::Entity::Collectibles::CollectibleBase>()) {
      if (Carried() >= count) return;
      if (!block->CheckAvailable(Stack()->color, false)) continue;
      Player()->transform()->SetPosition(block->transform()->position());
      world.Step(3);
    }
  }
  // Steps until the level-ended flag is up; the frame it went up in.
  int StepUntilEnding() {
    EXPECT_TRUE(world.StepUntil([] { return LevelEndBehaviourBase::_levelEnded; }, 120));
    return engine::Time::frameCount();
  }
};

TEST_F(LevelSceneEndTest, TheSceneHoldsTheLevelEndDecisionTheTimersTheHintAndTheJoystickBesideTheScreens) {
  EXPECT_EQ(engine::FindObjectsOfType<WinLoseController>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<PlayerGAHandler>().size(), 1u);
  // The revive's joystick reset looks among the children of the screen
  // switcher's parent.
  engine::Transform* uiParent = ::UIManager::instance->transform()->parent();
  ASSERT_NE(uiParent, nullptr);
  EXPECT_NE(uiParent->gameObject()->GetComponentInChildren<engine::Joystick>(true), nullptr);
  engine::Log::Clear();
  PlayerLevelEndBehaviour::SetJoystick();
  EXPECT_FALSE(engine::Log::Contains("Joystick could not found"));

  // The swipe hint waits hidden for the race, shows with it and goes when
  // its animation ends.
  auto hints = engine::FindObjectsOfType<Kvh::Actions::Movement::TutorialSwipe>(true);
  ASSERT_EQ(hints.size(), 1u);
  engine::Ref<engine::GameObject> hint(hints[0]->gameObject());
  EXPECT_FALSE(hint->activeSelf());
  StartRace();
  EXPECT_TRUE(hint->activeSelf());
  world.StepSeconds(1.f);
  EXPECT_TRUE(hint);
  world.StepSeconds(2.f);
  EXPECT_FALSE(hint);
}

TEST_F(LevelSceneEndTest, TheSceneWatcherClearsTheLastResultAndTakesTheGiftPromptOnTheNextSceneLoad) {
  StartRace();
  PutInto(Player(), engine::FindObjectsOfType<EndCube>().back());
  ASSERT_TRUE(world.StepUntil([] { return EndCanvas::instance && EndCanvas::instance->openCount == 1; }, 300));
  EXPECT_TRUE(WinLoseController::IsSuccessful);
  EXPECT_FALSE(WinLoseController::characters.empty());

  ASSERT_EQ(Kvh::Save::SaveSystem::Level(), 1);
  EXPECT_NE(Kvh::Save::SaveSystem::LastPromptIndex(), 1);

  Kvh::Core::GameManager::LoadNextScene();
  ASSERT_TRUE(world.StepUntil([] { return !engine::SceneManager::LoadPending(); }, 60));
  EXPECT_FALSE(WinLoseController::IsSuccessful);
  EXPECT_TRUE(WinLoseController::characters.empty());
  // Saved level 1 is a gift level: its first load takes the prompt.
  EXPECT_EQ(Kvh::Save::SaveSystem::LastPromptIndex(), 1);
}

// The level is reported after the call that decided it: the cube touch and
// the revive decline on the next frame, an AI on the end stairs 0.2 s later.
// So the cube touch has thrown the player's stack off before the finish.
TEST_F(LevelSceneEndTest, ALevelEndIsReportedOnALaterFrameThanItsTrigger) {
  struct Case {
    const char* name;
    std::function<void(LevelSceneEndTest&)> trigger;  // leaves the flag up
    float delay;                                      // game seconds
    bool won;
  };
  const Case cases[] = {
      {"player touches the top cube",
       [](LevelSceneEndTest& t) {
         t.Collect(3);
         ASSERT_GE(Carried(), 3);
         PutInto(Player(), engine::FindObjectsOfType<EndCube>().back());
         t.StepUntilEnding();
       },
       0.f, true},
      {"player falls and declines revive",
       [](LevelSceneEndTest& t) {
         bool reviveShown = false;
         auto token = PlayerLevelEndBehaviour::OnReviveScreen.Add([&](bool) { reviveShown = true; });
         auto* zone = FallZone();
         ASSERT_NE(zone, nullptr);
         PutInto(Player(), zone->GetComponent<engine::BoxCollider>());
         EXPECT_TRUE(t.world.StepUntil([&] { return reviveShown; }, 60));
         PlayerLevelEndBehaviour::OnReviveScreen.Remove(token);
         EXPECT_FALSE(LevelEndBehaviourBase::_levelEnded);
         // The revive screen's "no thanks".
         ReviveCanvas::OnReviveChoice(false);
         EXPECT_TRUE(LevelEndBehaviourBase::_levelEnded);
       },
       0.f, false},
      {"an AI reaches the end stairs first",
       [](LevelSceneEndTest& t) {
         engine::GameObject* ai = RacingAi();
         ASSERT_NE(ai, nullptr);
         ASSERT_NE(ai->GetComponent<AILevelEndBehaviour>(), nullptr);
         PutInto(ai, engine::FindObjectOfType<EndPassableHolder>());
         t.StepUntilEnding();
       },
       0.2f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kvh::Core::GameManager::Restart();
    ASSERT_TRUE(world.StepUntil([] { return !engine::SceneManager::LoadPending(); }, 60));
    world.StepSeconds(1.f);
    finishes.clear();
    StartRace();
    world.StepSeconds(0.5f);

    c.trigger(*this);
    ASSERT_TRUE(LevelEndBehaviourBase::_levelEnded);
    const int triggerFrame = engine::Time::frameCount();
    const float triggerTime = engine::Time::time();
    EXPECT_TRUE(finishes.empty()) << "reported inside the triggering frame";

    world.StepSeconds(1.f);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].won, c.won);
    if (c.won) {
      EXPECT_EQ(finishes[0].carried, 0) << "the stack is thrown before the finish";
    }
    if (c.delay == 0.f) {
      EXPECT_EQ(finishes[0].frame, triggerFrame + 1);
    } else {
      EXPECT_GE(finishes[0].time - triggerTime, c.delay - 1e-4f);
      EXPECT_LT(finishes[0].time - triggerTime, c.delay + world.dt());
    }
  }
}

}  // namespace
