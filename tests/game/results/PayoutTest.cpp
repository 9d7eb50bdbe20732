// The result panel's payout and hand-over on the level scene's own end
// screen: the prize by place, one payment whatever is pressed, the coin fly
// with its count-up, and the next screen.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/results/CoinAnimation.h"
#include "game/results/ChestManager.h"
#include "game/results/EndingObjectHandler.h"
#include "game/results/NormalLevelEnd.h"
#include "game/results/PreBonusCanvas.h"
#include "game/results/UIChest.h"
#include "engine/ui/Image.h"
#include "game/ui/RewardSpawner.h"
#include "tests/game/results/ResultsFixture.h"

using Kvh::Controllers::UI::Standings;
using Kvh::Controllers::UI::WinLoseController;
using Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase;
using Kvh::Save::SaveSystem;

namespace {

const Standings kPlayerFirst{{1, "me"}, {2, "b"}, {3, "c"}};

struct PayoutTest : ResultsTest {
  int sceneLoads = 0;
  engine::EventToken loads;

  void SetUp() override {
    ResultsTest::SetUp();
    loads = engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { ++sceneLoads; });
    // The race of the scene is on, as it is when a level ends.
    ::UIManager::instance->StartToGameCanvas();
  }
  void TearDown() override { engine::SceneManager::sceneLoaded.Remove(loads); }

  static EndingObjectHandler* Panel(bool won) {
    auto* canvas = EndCanvas::instance.get();
    if (won) return canvas->GetComponentInChildren<WinObjectHandler>(true);
    return canvas->GetComponentInChildren<LossObjectHandler>(true);
  }
  // The level end opens the end screen; the no-thanks shows after its delay.
  EndingObjectHandler* Open(bool won, const Standings& standings, int place) {
    WinLoseController::GameEndHandle(won, standings, place);
    EndingObjectHandler* panel = Panel(won);
    world.StepSeconds(EndingObjectHandler::kNoThanksDelaySeconds + 0.1f);
    EXPECT_TRUE(panel->noThanksButton->gameObject()->activeInHierarchy());
    return panel;
  }
  static int StoredCash() { return engine::PlayerPrefs::GetInt(MoneyManager::kCashKey, -1); }
};

struct PrizeCase {
  const char* name;
  int place;
  int level;
  int cube;
  bool inEvent;
  int levelCash;  // what the payout will pay
  int rowCash;    // what the player's row shows (-1: no row is the player's)
};

class PrizeTest : public PayoutTest, public ::testing::WithParamInterface<PrizeCase> {};

TEST_P(PrizeTest, LevelCashOfThePlayersPlace) {
  const PrizeCase& c = GetParam();
  SaveSystem::SetLevel(c.level);
  LevelEndBehaviourBase::lastIndex = c.cube;
  Kvh::Core::GameManager::SetIsInGameEvent(c.inEvent);
  // What an earlier level end left behind must not leak into this one.
  CoinAnimation::SetLevelCash(1200);
  Standings standings = kPlayerFirst;
  standings[1] = "a";
  if (c.place >= 1 && c.place <= 3) standings[c.place] = "me";
  if (c.place >= 4) standings[c.place] = "me";
  EndingObjectHandler* panel = Panel(c.place >= 1 && c.place <= 3);
  panel->SetTexts(true, standings, c.place);
  EXPECT_EQ(CoinAnimation::LevelCash(), c.levelCash);
  int shown = -1;
  for (const auto& row : panel->rows)
    if (row.isPlayer) shown = row.cash;
  EXPECT_EQ(shown, c.rowCash);
  Kvh::Core::GameManager::SetIsInGameEvent(false);
}

INSTANTIATE_TEST_SUITE_P(
    Places, PrizeTest,
    ::testing::Values(PrizeCase{"FirstAtLevel7Cube3", 1, 7, 3, false, (100 + 7 * 10) * 3, (100 + 7 * 10) * 3},
                      PrizeCase{"FirstLevelFactorStopsAt50", 1, 60, 1, false, 600, 600},
                      PrizeCase{"FirstCube0PaysOnce", 1, 0, 0, false, 100, 100},
                      PrizeCase{"FirstCube2Doubles", 1, 0, 2, false, 200, 200},
                      PrizeCase{"SecondPaysItsRow", 2, 30, 5, false, 60, 60},
                      PrizeCase{"ThirdPaysItsRow", 3, 30, 5, false, 40, 40},
                      PrizeCase{"BelowThePodium", 5, 3, 2, false, (6 - 5) * 20 + 40, (6 - 5) * 20 + 40},
                      PrizeCase{"UnrankedPaysNothing", -1, 3, 2, false, 0, -1},
                      PrizeCase{"UnrankedInTheEventPaysNothing", -1, 3, 2, true, 0, -1},
                      PrizeCase{"EventDoublesTheCashNotTheRow", 1, 7, 1, true, 2 * 170, 170}),
    [](const ::testing::TestParamInfo<PrizeCase>& info) { return std::string(info.param.name); });

TEST(LevelCash, EveryWriteInTheEventIsDoubledAgain) {
  engine::testing::World world;
  Kvh::Core::GameManager::SetIsInGameEvent(true);
  CoinAnimation::SetLevelCash(40);
  EXPECT_EQ(CoinAnimation::LevelCash(), 80);
  CoinAnimation::SetLevelCash(CoinAnimation::LevelCash() * 2);
  EXPECT_EQ(CoinAnimation::LevelCash(), 320);
  Kvh::Core::GameManager::SetIsInGameEvent(false);
  CoinAnimation::SetLevelCash(40);
  EXPECT_EQ(CoinAnimation::LevelCash(), 40);
}

// Pressed twice, the payout asked for again and the fly's end repeated: the
// prize is stored once, reported once, and the panel goes on once.
TEST_F(PayoutTest, DoubledPressPaysOnceAndTheCountUpEndsOnTheStoredBalance) {
  SaveSystem::SetLevel(7);
  LevelEndBehaviourBase::lastIndex = 3;
  const int before = MoneyManager::GetCash();
  const int earned = SaveSystem::TotalCoinEarn();
  EndingObjectHandler* panel = Open(true, kPlayerFirst, 1);
  const int prize = CoinAnimation::LevelCash();
  ASSERT_EQ(prize, 510);

  int arrivals = 0;
  int flights = 0;
  const auto counted = Kvh::EventChannels::RewardAnimationCallEventChannel::OnRequest.Add(
      [&](Kvh::UI::RewardType type, engine::Transform*, auto, auto) {
        EXPECT_EQ(type, Kvh::UI::RewardType::Coin);
        ++flights;
      });
  panel->noThanksButton->Click();
  panel->noThanksButton->Click();
  panel->NoThanks();
  panel->CallCoins(true);
  Kvh::EventChannels::RewardAnimationCallEventChannel::OnRequest.Remove(counted);
  EXPECT_EQ(flights, 1);
  world.Step();
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
  EXPECT_EQ(StoredCash(), before + prize);
  EXPECT_EQ(SaveSystem::TotalCoinEarn(), earned + prize);
  EXPECT_EQ(panel->paidCoins, prize);

  // The shown balance counts up from the old one and ends on the stored one.
  ASSERT_TRUE(world.StepUntil([&] {
    const std::string shown = panel->cashText->text();
    if (shown != std::to_string(before)) ++arrivals;
    return Kvh::UI::RewardSpawner::currentType == Kvh::UI::RewardType::None;
  }, 600));
  EXPECT_GT(arrivals, 0);
  EXPECT_EQ(panel->cashText->text(), std::to_string(before + prize));
  panel->UpdateCash();
  ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > 0; }, 600));
  EXPECT_EQ(sceneLoads, 1);
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
}

// Leaving the scene while the coins fly keeps the payment, and pays nothing more.
TEST_F(PayoutTest, SceneLeftMidFlyKeepsTheOnePayment) {
  const int before = MoneyManager::GetCash();
  EndingObjectHandler* panel = Open(false, Standings{{1, "a"}, {2, "b"}, {3, "c"}, {5, "me"}}, 5);
  panel->noThanksButton->Click();
  world.Step(10);
  ASSERT_EQ(Kvh::UI::RewardSpawner::currentType, Kvh::UI::RewardType::Coin);
  LoadLevelScene(1);
  EXPECT_EQ(Kvh::UI::RewardSpawner::currentType, Kvh::UI::RewardType::None);
  world.StepSeconds(4.f);
  EXPECT_EQ(MoneyManager::GetCash(), before + 60);
  EXPECT_EQ(StoredCash(), before + 60);
  // The new scene's panels wait for a level end of their own.
  EXPECT_EQ(EndingObjectHandler::Waiting(), nullptr);
}

// Without a spawner nobody answers the fly: the panel goes on by itself,
// and a fly of 0 images divides by nothing.
TEST_F(PayoutTest, NoRewardSpawnerTheFlowGoesOn) {
  auto* spawner = engine::FindObjectOfType<Kvh::UI::RewardSpawner>(true);
  ASSERT_NE(spawner, nullptr) << "the level scene places one";
  engine::Destroy(spawner->gameObject());
  world.Step();
  Kvh::UI::RewardSpawner::CoinCount = 0;
  const int before = MoneyManager::GetCash();
  EndingObjectHandler* panel = Open(true, kPlayerFirst, 1);
  const int prize = CoinAnimation::LevelCash();
  panel->noThanksButton->Click();
  EXPECT_EQ(panel->cashText->text(), std::to_string(before + prize));
  ASSERT_TRUE(world.StepUntil([&] { return sceneLoads > 0; }, 600));
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
}

struct FlowCase {
  const char* name;
  bool won;
  int levelBefore;  // saved level when the level ends (a win advances it)
  int keyCount;
  const char* firstScreen;  // the canvas the end screen hands to; "" for a restart
  int levelAfter;
};

class FlowTest : public PayoutTest, public ::testing::WithParamInterface<FlowCase> {
 protected:
  // The offer and the chest room as a player leaves them: no thanks; every
  // chest, then continue.
  static void TapOn() {
    if (auto* offer = engine::FindObjectOfType<PreBonusCanvas>();
        offer && offer->preBonusNoThanksButton->gameObject()->activeInHierarchy())
      offer->preBonusNoThanksButton->Click();
    if (auto* room = engine::FindObjectOfType<ChestManager>()) {
      for (auto* chest : room->GetComponentsInChildren<UIChest>()) chest->OnButtonPressed();
      for (auto* leave : {room->continueButton.get(), room->noThanksHolder.get()})
        if (leave->activeInHierarchy()) leave->GetComponent<engine::Button>()->Click();
    }
  }
};

// The end screen leads, after the payout, to the screen the rule picks;
// every screen there hands on until the next level's scene loads.
TEST_P(FlowTest, EndScreenLeadsOn) {
  const FlowCase& c = GetParam();
  SaveSystem::SetLevel(c.levelBefore);
  engine::PlayerPrefs::SetInt("KeyCount", c.keyCount);
  EndingObjectHandler* panel = Open(c.won, kPlayerFirst, 1);
  auto* ui = ::UIManager::instance.get();
  const engine::Ref<engine::GameObject> screens[] = {ui->preBonusCanvas, ui->chestCanvas, ui->skinProgressCanvas};
  std::string first;
  panel->noThanksButton->Click();
  ASSERT_TRUE(world.StepUntil([&] {
    for (const auto& s : screens)
      if (first.empty() && s && s->activeSelf()) first = s->name();
    TapOn();
    return sceneLoads > 0;
  }, 1200));
  EXPECT_EQ(first, c.firstScreen);
  EXPECT_EQ(SaveSystem::Level(), c.levelAfter);
  world.Step(2);
  EXPECT_EQ(engine::SceneManager::ActiveIndex(), Kvh::Core::GameManager::LevelScene(c.levelAfter));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FlowTest,
    ::testing::Values(FlowCase{"LostRestarts", false, 1, 5, "", 1},
                      FlowCase{"WonGoesToSkinProgress", true, 0, 0, "SkinProgressCanvas", 1},
                      FlowCase{"WonWithThreeKeysGoesToTheChestRoom", true, 0, 3, "ChestCanvas", 1},
                      FlowCase{"ThirdWinGoesToTheBonusOffer", true, 2, 3, "PreBonusCanvas", 3}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// The normal panel shows the look of the result it opened with.
TEST_F(PayoutTest, NormalPanelLooksWonOrLost) {
  auto* look = EndCanvas::instance->normalPanel->GetComponent<NormalLevelEnd>();
  ASSERT_NE(look, nullptr);
  ASSERT_FALSE(look->winObjects.empty());
  ASSERT_FALSE(look->lossObjects.empty());
  for (bool won : {false, true}) {
    SCOPED_TRACE(won ? "won" : "lost");
    // Shown again for the next level end (the end canvas stays up).
    EndCanvas::instance->normalPanel->SetActive(false);
    WinLoseController::GameEndHandle(won, kPlayerFirst, 1);
    EXPECT_EQ(look->winObjects[0]->activeSelf(), won);
    EXPECT_EQ(look->lossObjects[0]->activeSelf(), !won);
    EXPECT_EQ(look->rotatingSun->color, won ? look->winColor : look->failColor);
  }
}

}  // namespace
