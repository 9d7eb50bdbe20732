// Boosts on the player's runner in the game's own level and bonus scenes:
// extra blocks at the race start, speed in the bonus scene, each paid once.
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/BoostHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/results/ReviveCanvas.h"
#include "game/ui/UIStart.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

namespace {

using engine::PlayerPrefs;
using Kvh::Actions::Movement::CharacterControllerMovementBase;
using Kvh::Core::GameManager;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Save::SaveSystem;
using Kvh::Utility::BoostHandler;

struct BoostTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  void SetUp() override {
    content::RegisterAll();
    engine::Log::Clear();
  }
  void TearDown() override { platform::local::Publisher().SetRemoteValue("TicketAB", nullptr); }

  // Opens the first level's scene, or the bonus scene, as the game does.
  void Open(bool bonus = false) {
    SaveSystem::SetLevel(0);
    auto op = bonus ? engine::SceneManager::LoadSceneAsync("BonusScene")
                    : engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(0));
    ASSERT_TRUE(op);
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.Step(2);
    ASSERT_NE(Player(), nullptr);
  }
  static engine::GameObject* Player() {
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    return root && root->childCount() > 0 ? root->GetChild(0)->gameObject() : nullptr;
  }
  static int Blocks() { return Player()->GetComponent<CharacterCollectibleHandler>()->ballCount(); }
  static float Speed() { return Player()->GetComponent<CharacterControllerMovementBase>()->SpeedMultiplier(); }
};

TEST_F(BoostTest, TheGamesPlayerCarriesTheBoostHandler) {
  Open();
  EXPECT_NE(Player()->GetComponent<BoostHandler>(), nullptr);
}

TEST_F(BoostTest, StartBoostGives10Or25OnceWithStartWith25) {
  struct Row {
    int startWith25;
    int first, second;  // blocks after the first and the second boost
  };
  for (const Row& row : {Row{0, 10, 20}, Row{1, 25, 35}}) {
    SCOPED_TRACE("StartWith25 " + std::to_string(row.startWith25));
    PlayerPrefs::SetInt("StartWith25", row.startWith25);
    Open();
    UIStart::OnBoost();
    world.StepSeconds(0.15f);
    EXPECT_EQ(Blocks(), 0) << "the boost waits 0.2 s";
    world.StepSeconds(0.2f);
    EXPECT_EQ(Blocks(), row.first);
    EXPECT_EQ(PlayerPrefs::GetInt("StartWith25", -1), 0);
    UIStart::OnBoost();
    world.StepSeconds(0.4f);
    EXPECT_EQ(Blocks(), row.second);
    EXPECT_TRUE(engine::Log::Contains("BOOST MESSAGE RECEIVED"));
    EXPECT_FLOAT_EQ(Speed(), 1.f);
  }
}

TEST_F(BoostTest, CastleRewardGives5BlocksAfterASecondOnlyOnce) {
  PlayerPrefs::SetInt("StartWithCastleReward", 1);
  Open();
  world.StepSeconds(0.8f);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("StartWithCastleReward"), 1);
  world.StepSeconds(0.4f);
  EXPECT_EQ(Blocks(), 5);
  EXPECT_EQ(PlayerPrefs::GetInt("StartWithCastleReward"), 0);
  Open();  // the next race
  world.StepSeconds(1.5f);
  EXPECT_EQ(Blocks(), 0);
}

TEST_F(BoostTest, MinigameBoostGivesItsCountAtOnce) {
  Open();
  UIStart::OnMinigameBoost(7);
  world.Step(3);
  EXPECT_EQ(Blocks(), 7);
  UIStart::OnMinigameBoost(0);
  world.Step(3);
  EXPECT_EQ(Blocks(), 7);
}

TEST_F(BoostTest, ReviveGives10BlocksOnlyWithTicketAb1AndOutsideTheBonusScene) {
  struct Row {
    int ticketAb;
    bool revived;
    bool bonus;
    int blocks;
  };
  const Row rows[] = {{1, true, false, 10}, {1, false, false, 0}, {0, true, false, 0},
                      {2, true, false, 0},  {4, true, false, 0},  {1, true, true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE("TicketAb " + std::to_string(row.ticketAb) + (row.revived ? " revived" : " declined") +
                 (row.bonus ? " in the bonus scene" : ""));
    platform::local::Publisher().SetRemoteValue("TicketAB", row.ticketAb);
    Open(row.bonus);
    const int before = Blocks();
    ReviveCanvas::OnReviveChoice(row.revived);
    world.Step(3);
    EXPECT_EQ(Blocks() - before, row.blocks);
  }
}

TEST_F(BoostTest, InTheBonusSceneTheStartBoostIsSpeedNotBlocks) {
  Open(true);
  const int before = Blocks();
  UIStart::OnBoost();
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Speed(), CharacterControllerMovementBase::SpeedMultiplierOnBoost);
  EXPECT_FLOAT_EQ(Speed(), 1.4f);
  EXPECT_EQ(Blocks(), before);
  EXPECT_TRUE(engine::Log::Contains("speed"));
  world.StepSeconds(2.f);
  EXPECT_FLOAT_EQ(Speed(), 1.4f) << "the bonus speed stays";
}

}  // namespace
