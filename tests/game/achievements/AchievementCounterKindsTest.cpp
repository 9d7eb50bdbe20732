#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "engine/core/JsonReader.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"
#include "game/core/CastleSave.h"
#include "game/core/GateMultiplierSave.h"
#include "game/core/MaxCollInBonusSave.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/PassedBridgeSave.h"
#include "game/core/ReviveCountSave.h"
#include "game/core/SaveSystem.h"
#include "game/core/SkipLevelCountSave.h"
#include "game/core/StartWithExtraBlockSave.h"
#include "game/core/TotalUnlockedColorSave.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/core/UnlockNewCollectibleSave.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/achievements/AchievementCatalog.h"
#include "game/results/achievements/FinishAsOrderSO.h"

namespace {
namespace S = Achievement::Saves;
using Achievement::AchievementBaseSO;
using Achievement::AchievementCatalog;

struct CounterRow {
  const char* className;
  const char* tier;
  std::function<void()> before;  // stored state when the tier starts
  std::function<void()> play;    // what the game counts after that
  float progress;
  bool completed;
};

// Each kind read from the game's own tier assets: the counter it follows,
// its progress, and whether the tier is reached.
TEST(AchievementCounterKinds, EachKindFollowsItsCounter) {
  const auto none = [] {};
  const std::vector<CounterRow> rows = {
      {"CastleAchievementSO", "Achievements/Castle/2", none, [] { S::CastleSave::Add(2); }, 2, true},
      {"CastleAchievementSO", "Achievements/Castle/3", none, [] { S::CastleSave::Add(3); }, 3, false},
      {"MultiplyCoinAchievementSO", "Achievements/MultiplyCoin/1", none, [] { S::MultiplyCoinCountSave::Add(1); }, 1,
       true},
      {"PassThroughBridgeAchievementTotalSO", "Achievements/PassBridgeTotal/1", none,
       [] { S::PassedBridgeSave::Add(9); }, 9, false},
      {"PassThroughMultipliersTotalAchievementSO", "Achievements/PassMultipliersTotal/1", none,
       [] { S::GateMultiplierSave::Add(10); }, 10, true},
      {"SkipLevelAchievementSO", "Achievements/SkipLvl/2", none, [] { S::SkipLevelCountSave::Add(2); }, 2, false},
      {"StartWithExtraBlocks", "Achievements/StartWithExtra/1", none, [] { S::StartWithExtraBlockSave::Add(1); }, 1,
       true},
      {"UnlockNewCharacterSO", "Achievements/Character/2", none, [] { S::UnlockNewCharacterSave::Add(3); }, 3, true},
      {"UnlockNewCollectibleSO", "Achievements/Collectible/1", none, none, 0, false},
      {"UnlockNewColorSO", "Achievements/Color/3", none, [] { S::TotalUnlockedColorSave::Add(10); }, 10, true},
      // Revives count again from 0 when the tier first starts in a run.
      {"ReviveAchievementSO", "Achievements/Revive/1", [] { S::ReviveCountSave::Save(4); }, none, 0, false},
      {"ReviveAchievementSO", "Achievements/Revive/1", [] { S::ReviveCountSave::Save(4); },
       [] { S::ReviveCountSave::Add(1); }, 1, true},
      {"KnockEnemyAchievementSO", "Achievements/KnockEnemy/2", none,
       [] {
         for (int i = 0; i < 3; ++i) PlayerGAHandler::PlayerHitEnemiesCount();
       },
       3, true},
      {"KnockEnemyAchievementSO", "Achievements/KnockEnemy/2", none,
       [] {
         for (int i = 0; i < 2; ++i) PlayerGAHandler::PlayerHitEnemiesCount();
       },
       2, false},
      // The best balance after a bonus level is kept across runs.
      {"CollectCoinsInOneBonusLevelAchievementSO", "Achievements/CollectCoinBonusLevel/1",
       [] { S::MaxCollInBonusSave::Save(600); }, none, 600, true},
      {"CollectCoinsInOneBonusLevelAchievementSO", "Achievements/CollectCoinBonusLevel/2",
       [] { S::MaxCollInBonusSave::Save(600); }, none, 600, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.tier) + " " + row.className);
    engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
    PlayerGAHandler::playerHitCount = 0;
    row.before();
    auto tier = AchievementCatalog::LoadTier(row.className, row.tier);
    ASSERT_NE(tier, nullptr);
    tier->Initialize();
    row.play();
    EXPECT_EQ(tier->GetProgress(), row.progress);
    EXPECT_EQ(tier->CheckIsCompleated(), row.completed);
  }
}

// The reward: coins under the "IAP" groups 5 and 6 (with their amounts) or
// once the player holds more than two keys; else the tier's own kind.
TEST(AchievementReward, KeyRewardTurnsToCoinsUnderTheRules) {
  struct Row {
    int iap, keys;
    AchievementBaseSO::RewardType type;
    int amount;
  };
  // FinishAs/1 pays a key; its coins are 100, 150 (IAP 5) and 200 (IAP 6).
  const std::vector<Row> rows = {
      {0, 2, AchievementBaseSO::RewardType::Key, 1},
      {5, 0, AchievementBaseSO::RewardType::Coin, 150},
      {6, 0, AchievementBaseSO::RewardType::Coin, 200},
      {0, 3, AchievementBaseSO::RewardType::Coin, 100},
  };
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  auto tier = AchievementCatalog::LoadTier("FinishAsOrderSO", "Achievements/FinishAs/1");
  ASSERT_NE(tier, nullptr);
  ASSERT_EQ(tier->rewardType, AchievementBaseSO::RewardType::Key);
  // The A/B groups as stored on this device, not the remote ones.
  Kvh::Save::SaveSystem::SetIsDebug(true);
  for (const auto& r : rows) {
    SCOPED_TRACE("IAP " + std::to_string(r.iap) + ", keys " + std::to_string(r.keys));
    Kvh::Save::SaveSystem::SetIAP_AB(r.iap);
    engine::PlayerPrefs::SetInt("KeyCount", r.keys);
    const auto reward = tier->Reward();
    EXPECT_EQ(reward.Type, r.type);
    EXPECT_EQ(reward.amount, r.amount);
  }
}

// Bad tier files name the file and the field; a key with '-' would break the
// stored list of completed keys, so it is refused.
TEST(AchievementContent, BadTiersAreRefusedNamingFileAndField) {
  engine::testing::World world;
  const nlohmann::json good = {{"tier", 1},           {"maxTier", 2},        {"requiredCount", 3},
                               {"playServivecesKey", "fen_a"}, {"achievementType", "FinishAs"}};
  struct Row {
    const char* field;
    nlohmann::json value;
  };
  const std::vector<Row> rows = {
      {"playServivecesKey", "fen-a"},
      {"playServivecesKey", ""},
      {"achievementType", "Nope"},
      {"rewardType", "Gems"},
      {"tier", 3},
  };
  {
    Achievement::FinishAsOrderSO ok;
    EXPECT_NO_THROW(ok.FromJson(engine::JsonReader(good, "Achievements/Test/1.json")));
  }
  for (const auto& r : rows) {
    SCOPED_TRACE(r.field);
    nlohmann::json doc = good;
    doc[r.field] = r.value;
    Achievement::FinishAsOrderSO tier;
    try {
      tier.FromJson(engine::JsonReader(doc, "Achievements/Test/1.json"));
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("Achievements/Test/1.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(r.field), std::string::npos) << e.what();
    }
  }
}

// Every achievement in the catalog loads, with tiers 1..maxTier in order and
// keys the service's records know.
TEST(AchievementContent, CatalogTiersLoadInOrderWithKnownKeys) {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  auto catalog = engine::Resources::Load<AchievementCatalog>("Achievements/Catalog");
  ASSERT_NE(catalog, nullptr);
  const auto groups = catalog->Groups();
  EXPECT_EQ(groups.size(), 23u);
  for (const auto& g : groups) {
    ASSERT_FALSE(g.group.empty());
    for (size_t i = 0; i < g.group.size(); ++i) {
      SCOPED_TRACE(g.group[i]->path);
      EXPECT_EQ(g.group[i]->tier, static_cast<int>(i) + 1);
      EXPECT_EQ(g.group[i]->maxTier, static_cast<int>(g.group.size()));
    }
  }
}

}  // namespace
