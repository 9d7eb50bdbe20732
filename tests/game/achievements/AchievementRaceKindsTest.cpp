#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "game/core/ExtraBlockTotalSave.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/TotalPlayedTimeSave.h"
#include "game/gameplay/characters/PlayerCharacterCollectibleHandler.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/results/achievements/AchievementCatalog.h"
#include "tests/game/results/ResultsFixture.h"

using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Collectibles::Collectors::PlayerCharacterCollectibleHandler;
using Kvh::Entity::Environment::LevelEnd::StandingHolder;

namespace {

// One race as the game plays it: start, some play time, the player's podium
// arrival with its blocks, then the level end.
struct Race {
  int place;              // the player's track rank + 1; 0: no player among the runners
  bool won;
  float seconds;          // from the start to the podium (or the end)
  int blocks = -1;        // blocks on the podium; -1: the player never gets there
};

struct Row {
  const char* name;
  const char* className;
  const char* tier;
  int savedLevel;         // saved level while the races run
  int storedPlayTime;     // "TotalPlayedTime" before the first race
  std::vector<Race> races;
  std::vector<bool> completedAfter;  // CheckIsCompleated after each level end
};

struct AchievementRaceKindsTest : ResultsTest, ::testing::WithParamInterface<Row> {
  engine::GameObject* player = nullptr;
  std::shared_ptr<Achievement::AchievementBaseSO> tier;

  void NewLevel() {
    LoadLevelScene(1);
    root = engine::GameObject::Create("Runners");
    root->AddComponent<Kvh::Controllers::Playables::AIHackHandler>()->SetEnabled(false);
    // Scene loads re-run the tier's start, as the driver does.
    tier->Initialize();
  }

  std::vector<engine::GameObject*> runners;
  // Back to their ranks along the track: the AIs ran on since the start.
  void Rerank() {
    for (size_t rank = 0; rank < runners.size(); ++rank) {
      auto* cc = runners[rank]->GetComponent<engine::CharacterController>();
      cc->SetEnabled(false);
      runners[rank]->transform()->SetPosition({0, 0, front - 10.f * static_cast<float>(rank)});
      cc->SetEnabled(true);
    }
  }
  float front = 0.f;
  // Six runners short of the podium; the player at rank place - 1.
  void Runners(int place) {
    auto* podium = engine::FindObjectOfType<StandingHolder>();
    ASSERT_NE(podium, nullptr);
    front = podium->transform()->position().z + 40.f;
    player = nullptr;
    runners.clear();
    for (int rank = 0; rank < 6; ++rank) {
      auto* g = Runner(rank + 1 == place, front - 10.f * static_cast<float>(rank), "r" + std::to_string(rank));
      if (rank + 1 == place) player = g;
      runners.push_back(g);
    }
    // Each runner takes its colour, and then blocks of that colour.
    Kvh::DataHolders::ColorHolder::ColorSaveHandle(
        Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Color));
    world.Step();
  }

  void OntoPodium(int blocks) {
    auto* podium = engine::FindObjectOfType<StandingHolder>();
    auto* stack = player->GetComponent<PlayerCharacterCollectibleHandler>();
    ASSERT_NE(stack, nullptr);
    auto* cc = player->GetComponent<engine::CharacterController>();
    // The blocks land at the runner's feet and it takes them.
    stack->AddHackyCollectible(blocks);
    world.Step(3);
    ASSERT_EQ(stack->ballCount(), blocks);
    cc->SetEnabled(false);
    player->transform()->SetPosition(podium->transform()->position() + glm::vec3(0, 0.5f, 0));
    cc->SetEnabled(true);
    world.Step(3);
    ASSERT_TRUE(StandingHolder::worked);
  }
};

TEST_P(AchievementRaceKindsTest, RacesCompleteTheTierAtTheRightLevelEnd) {
  const Row& row = GetParam();
  Kvh::Save::SaveSystem::SetLevel(row.savedLevel);
  Achievement::Saves::TotalPlayedTimeSave::Save(row.storedPlayTime);
  tier = Achievement::AchievementCatalog::LoadTier(row.className, row.tier);
  ASSERT_NE(tier, nullptr);
  std::vector<bool> completed;
  for (const Race& race : row.races) {
    NewLevel();
    Runners(race.place);
    Kvh::Core::GameManager::StartGame();
    world.StepSeconds(race.seconds);
    if (race.blocks >= 0)
      OntoPodium(race.blocks);
    else
      Rerank();
    if (HasFatalFailure()) return;
    WinLoseController::OnLevelEnd(race.won);
    world.Step();
    completed.push_back(tier->CheckIsCompleated());
  }
  EXPECT_EQ(completed, row.completedAfter);
}

// Tier targets (content): FinishAs 1..3 = top 3, 2, 1; FinishTime 1/3/4 =
// 150/100/85 s; ExtraBlock 1 = 5 blocks; FinishWithExtraAndUnderTime 1 = 5
// blocks under 120 s; FinishWithExtraTotal 1 = 50 blocks; TotalPlayTime 1 =
// 300 s; PlayTheme 1 = theme 1 (saved level 3).
INSTANTIATE_TEST_SUITE_P(
    Tiers, AchievementRaceKindsTest,
    ::testing::Values(
        Row{"ThirdPlaceMakesTopThree", "FinishAsOrderSO", "Achievements/FinishAs/1", 0, 0, {{3, true, 5}}, {true}},
        Row{"FourthPlaceDoesNot", "FinishAsOrderSO", "Achievements/FinishAs/1", 0, 0, {{4, false, 5}}, {false}},
        Row{"FirstPlaceWins", "FinishAsOrderSO", "Achievements/FinishAs/3", 0, 0, {{1, true, 5}}, {true}},
        Row{"SecondPlaceIsNotFirst", "FinishAsOrderSO", "Achievements/FinishAs/3", 0, 0, {{2, true, 5}}, {false}},
        // The player not among the runners has place -1: no place at all.
        Row{"NoPlaceIsNotTopThree", "FinishAsOrderSO", "Achievements/FinishAs/1", 0, 0, {{0, false, 5}}, {false}},
        Row{"WonIn90sBeats100s", "FinishTimeAchievementSO", "Achievements/FinishTime/3", 0, 0, {{1, true, 90, 0}},
            {true}},
        Row{"WonIn90sMisses85s", "FinishTimeAchievementSO", "Achievements/FinishTime/4", 0, 0, {{1, true, 90, 0}},
            {false}},
        Row{"LostRaceIsNoTime", "FinishTimeAchievementSO", "Achievements/FinishTime/1", 0, 0, {{4, false, 40}},
            {false}},
        Row{"FiveBlocksOnPodium", "FinishWithExtraBlockSO", "Achievements/ExtraBlock/1", 0, 0, {{1, true, 5, 5}},
            {true}},
        Row{"FourBlocksOnPodium", "FinishWithExtraBlockSO", "Achievements/ExtraBlock/1", 0, 0, {{1, true, 5, 4}},
            {false}},
        Row{"BlocksInTime", "FinishUnderTimeAndExtraBlockAchievementSO",
            "Achievements/FinishWithExtraAndUnderTime/1", 0, 0, {{1, true, 5, 5}}, {true}},
        Row{"TooFewBlocksInTime", "FinishUnderTimeAndExtraBlockAchievementSO",
            "Achievements/FinishWithExtraAndUnderTime/1", 0, 0, {{1, true, 5, 4}}, {false}},
        Row{"BlockTotalOverTwoRaces", "FinishWithExtraBlockTotalSO", "Achievements/FinishWithExtraTotal/1", 0, 0,
            {{1, true, 5, 30}, {1, true, 5, 30}}, {false, true}},
        Row{"PlayTimeOnTopOfTheStoredTotal", "PlayXSecondsTotalAchievementSO", "Achievements/TotalPlayTime/1", 0, 100,
            {{1, true, 150, 0}, {1, true, 60, 0}}, {false, true}},
        Row{"ThemeOneReached", "PlayThemeOnceAchievementSO", "Achievements/PlayTheme/1", 3, 0, {{1, true, 5}},
            {true}},
        Row{"ThemeOneNotYet", "PlayThemeOnceAchievementSO", "Achievements/PlayTheme/1", 2, 0, {{1, true, 5}},
            {false}}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.name); });

struct AchievementRaceTest : AchievementRaceKindsTest {};

// A finish-place tier is tested only once a level end has marked it; the
// test clears the mark, so a later check without a new level end fails.
TEST_F(AchievementRaceTest, FinishPlaceCountsOnlyAtALevelEnd) {
  tier = Achievement::AchievementCatalog::LoadTier("FinishAsOrderSO", "Achievements/FinishAs/1");
  NewLevel();
  Runners(1);
  Kvh::Core::GameManager::StartGame();
  world.StepSeconds(2.f);
  EXPECT_FALSE(tier->CheckIsCompleated()) << "no level end yet";
  WinLoseController::OnLevelEnd(true);
  world.Step();
  EXPECT_TRUE(tier->CheckIsCompleated());
  EXPECT_FALSE(tier->CheckIsCompleated()) << "one level end, one test";
}

// Before the player's first podium arrival of the run there is no play time
// to add: the stored total stays as it was, however long the frames run.
// After an arrival it holds base + the seconds played, rounded up.
TEST_F(AchievementRaceTest, PlayTimeTotalNeverDropsBelowItsBase) {
  using Achievement::Saves::TotalPlayedTimeSave;
  TotalPlayedTimeSave::Save(120);
  tier = Achievement::AchievementCatalog::LoadTier("PlayXSecondsTotalAchievementSO", "Achievements/TotalPlayTime/1");
  NewLevel();
  const float start = engine::Time::time();
  Runners(1);
  Kvh::Core::GameManager::StartGame();
  for (int i = 0; i < 120; ++i) {
    world.Step();
    ASSERT_FALSE(tier->CheckIsCompleated());
    ASSERT_EQ(TotalPlayedTimeSave::GetValue(), 120) << "frame " << i;
  }
  world.StepSeconds(40.f);
  OntoPodium(0);
  const float played = engine::Time::time() - start;
  EXPECT_FALSE(tier->CheckIsCompleated());
  EXPECT_NEAR(TotalPlayedTimeSave::GetValue(), 120 + played, 1.5f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalPlayedTime", 0), TotalPlayedTimeSave::GetValue());
}

}  // namespace
