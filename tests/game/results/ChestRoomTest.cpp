#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/MoneyManager.h"
#include "game/results/ChestManager.h"
#include "game/results/UIChest.h"
#include "game/ui/UnlockableObjectBase.h"
#include "tests/game/results/PanelFixture.h"

namespace {

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

// The level scene's chest room, opened from the end screen with three keys.
struct ChestRoomTest : PanelTest {
  ChestManager* room = nullptr;
  std::vector<UIChest*> chests;

  void Enter(int level) {
    SaveSystem::SetLevel(level);
    engine::PlayerPrefs::SetInt(ChestManager::kKeyCountKey, 3);
    auto* ui = ::UIManager::instance.get();
    ui->GameToEndCanvas();
    ui->EndToChestCanvas();
    room = ui->chestCanvas->GetComponent<ChestManager>();
    ASSERT_NE(room, nullptr) << "the level scene places the chest room";
    chests = room->GetComponentsInChildren<UIChest>();
    ASSERT_EQ(static_cast<int>(chests.size()), room->maxChestCount);
    world.Step();
  }
  using SaveSystem = Kvh::Save::SaveSystem;
};

struct CoinCase {
  int level;
  int base;
  float coins;
};

// base x max(1, min(L, 50) / 8) x the tier of L.
TEST(ChestCoins, ScaleWithTheLevel) {
  for (const CoinCase& c : {CoinCase{5, 100, 100.f}, CoinCase{9, 100, 100.f}, CoinCase{10, 100, 200.f},
                            CoinCase{24, 100, 1200.f}, CoinCase{79, 50, 2400.f}, CoinCase{200, 100, 19200.f}}) {
    SCOPED_TRACE(c.level);
    EXPECT_FLOAT_EQ(ChestManager::CoinAmount(c.base, c.level), c.coins);
  }
}

struct ChestCase {
  const char* name;
  int claimIndex;       // "ChestCollectibleClaimIndex" stored before
  int characterAt;      // opening order (1-based) of the chest with the character; 0: none
};

class ChestRewardTest : public ChestRoomTest, public ::testing::WithParamInterface<ChestCase> {};

// Three keys open three chests; each gives coins, stored as it opens,
// except the one at the claim index, which gives the next character.
TEST_P(ChestRewardTest, ThreeKeysThreeRewards) {
  const ChestCase& c = GetParam();
  engine::PlayerPrefs::SetInt(ChestManager::kClaimIndexKey, c.claimIndex);
  Enter(5);
  const auto next = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  ASSERT_NE(next, nullptr);
  const int cash = MoneyManager::GetCash();
  int coins = 0;
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    chests[i]->OnButtonPressed();
    const Reward& r = chests[i]->reward;
    if (i + 1 == c.characterAt) {
      ASSERT_NE(r.collectableObject, nullptr);
      EXPECT_EQ(r.collectibleIndex, next->index);
      EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character), next->index);
    } else {
      EXPECT_EQ(r.collectableObject, nullptr);
      EXPECT_GT(r.coinAmount, 0.f);
      coins += static_cast<int>(r.coinAmount);
    }
    EXPECT_EQ(MoneyManager::GetCash(), cash + coins);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ChestManager::kKeyCountKey, -1), 2 - i);
  }
  // The fourth tap finds no key.
  chests[3]->OnButtonPressed();
  EXPECT_FALSE(chests[3]->isOpen);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ChestManager::kClaimIndexKey, -1),
            c.characterAt ? c.claimIndex + 1 : c.claimIndex);
  // The coins fly later; the balance does not move again.
  world.StepSeconds(5.f);
  EXPECT_EQ(MoneyManager::GetCash(), cash + coins);
  EXPECT_TRUE(room->adButton->activeSelf());
  EXPECT_TRUE(room->noThanksHolder->activeSelf());
  EXPECT_FALSE(room->continueButton->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Room, ChestRewardTest,
                         ::testing::Values(ChestCase{"CharacterAtTheThird", 3, 3}, ChestCase{"CharacterAtTheSecond", 2, 2},
                                           ChestCase{"LaterIndexAllCoins", 4, 0}),
                         [](const ::testing::TestParamInfo<ChestCase>& info) { return std::string(info.param.name); });

// Leaving at once after the last key keeps every coin won, pays none twice,
// stores no keys and loads the next level once, however often it is tapped.
TEST_F(ChestRoomTest, LeavingEarlyKeepsWhatWasWon) {
  engine::PlayerPrefs::SetInt(ChestManager::kClaimIndexKey, 8);
  Enter(24);
  const int cash = MoneyManager::GetCash();
  for (int i = 0; i < 3; ++i) chests[i]->OnButtonPressed();
  const int won = room->paidCoins();
  EXPECT_GE(won, 3 * 50 * 3 * 4);
  ASSERT_TRUE(room->noThanksHolder->activeSelf());
  auto* noThanks = room->noThanksHolder->GetComponent<engine::Button>();
  noThanks->Click();
  noThanks->Click();
  room->NextState();
  ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > 0; }, 600));
  world.Step(3);
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(MoneyManager::GetCash(), cash + won);
  EXPECT_EQ(StoredCash(), cash + won);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ChestManager::kKeyCountKey, -1), 0);
}

// Extra keys for a video open more chests; those are paid at the next
// keys-finished step, the first chests not again, and with every chest open
// only the continue control is left.
TEST_F(ChestRoomTest, ExtraKeysOpenTheRestOnce) {
  engine::PlayerPrefs::SetInt(ChestManager::kClaimIndexKey, 8);
  Enter(5);
  const int cash = MoneyManager::GetCash();
  for (int i = 0; i < 3; ++i) chests[i]->OnButtonPressed();
  for (int round = 0; round < 2; ++round) {
    room->adButton->GetComponent<engine::Button>()->Click();
    Watch("Extra_Keys");
    EXPECT_EQ(room->currentKeyCount, 3);
    for (int i = 3 * (round + 1); i < 3 * (round + 2); ++i) chests[i]->OnButtonPressed();
  }
  EXPECT_EQ(MoneyManager::GetCash(), cash + room->paidCoins());
  EXPECT_FALSE(room->adButton->activeSelf());
  EXPECT_FALSE(room->noThanksHolder->activeSelf());
  EXPECT_TRUE(room->continueButton->activeSelf());
  EXPECT_EQ(engine::PlayerPrefs::GetInt(ChestManager::kClaimIndexKey, -1), 8);
  world.StepSeconds(5.f);
  EXPECT_EQ(MoneyManager::GetCash(), cash + room->paidCoins());
}

}  // namespace
