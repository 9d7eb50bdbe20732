#include <string>

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/results/CoinAnimation.h"
#include "game/results/UITimerCanvas.h"
#include "tests/game/bonus/BonusFixture.h"

namespace {

using Kvh::Entity::Environment::LevelEnd::BonusLevelEndBehaviour;

struct PrizeCase {
  int blocks;
  int level;  // zero-based saved level
  int prize;
};

// Integer maths: level 0 gives -1 / 3 = 0, and the level counts up to 51.
TEST(BonusPrize, BlocksTimesLevelStepPlusFour) {
  const PrizeCase cases[] = {{30, 0, 120}, {30, 1, 120}, {30, 4, 150}, {30, 10, 210},
                             {30, 51, 600}, {30, 200, 600}, {0, 10, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("blocks " + std::to_string(c.blocks) + ", level " + std::to_string(c.level));
    EXPECT_EQ(BonusLevelEndBehaviour::Prize(c.blocks, c.level), c.prize);
  }
}

// The timer runs out: the level ends once as a win, the panel shows the
// prize for the carried blocks, and no thanks pays it once, stored at once,
// then leads on to the skin progress.
TEST_F(BonusSceneTest, TimerEndPaysThePrizeOnce) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus, 10));
  int finishes = 0, bonusEnds = 0, levelEnds = 0;
  std::vector<int> balances;
  UIBonusTimer::OnTimerFinished.Add([&] { ++finishes; });
  BonusLevelEndBehaviour::OnBonusEnd.Add([&](bool won) { bonusEnds += won ? 1 : 100; });
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add([&](bool) { ++levelEnds; });
  BonusLevelEnd::BonusBossLevelCoin.Add([&](int b) { balances.push_back(b); });
  StartRace();
  world.Step(2);
  ASSERT_NE(Timer(), nullptr);
  EXPECT_TRUE(Timer()->gameObject()->activeInHierarchy()) << "the timer shows when the race starts";
  ASSERT_NE(Stack(), nullptr);
  ASSERT_TRUE(StepToPanel());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(bonusEnds, 1);
  EXPECT_EQ(levelEnds, 0) << "a bonus level never goes through the level-end decision";
  auto* panel = BonusLevelEnd::instance.get();
  const int carried = Stack()->ballCount();
  EXPECT_EQ(panel->bonusAmount, BonusLevelEndBehaviour::Prize(carried, 10));
  EXPECT_EQ(panel->bonusCashText->text(), std::to_string(panel->bonusAmount));
  EXPECT_EQ(panel->bonusButtonCashText->text(), std::to_string(panel->bonusAmount * 3));
  EXPECT_FALSE(engine::FindObjectOfType<UITimerCanvas>()) << "the in-race timer hides at the end";
  EXPECT_NE(platform::Journal::Find("game-analytics", "design", {{"eventId", "CoinsEarnedOnBonus"}}), nullptr);

  ASSERT_TRUE(StepToNoThanks());
  const int before = MoneyManager::GetCash();
  const int prize = panel->bonusAmount;
  panel->bonusNoThanksButton->Click();
  panel->BonusNoThanksButton();
  panel->BonusRewardGiven();
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
  EXPECT_EQ(StoredCash(), before + prize) << "the prize is saved in the frame it is paid";
  EXPECT_EQ(balances, std::vector<int>{before + prize});
  EXPECT_EQ(DesignEvents("Earn", "Bonus", std::to_string(prize)), 1) << "the paid prize is reported";
  ASSERT_TRUE(world.StepUntil([] {
    auto* ui = ::UIManager::instance.get();
    return ui && ui->skinProgressCanvas && ui->skinProgressCanvas->activeInHierarchy();
  }, 600)) << "the panel leads on to the skin progress";
  world.StepSeconds(1.f);
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
  EXPECT_EQ(finishes, 1) << "the timer finishes once per scene";
}

// A runner touching a "LevelEnd" collider ends the level before the timer.
TEST_F(BonusSceneTest, LevelEndColliderEndsTheLevel) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus));
  StartRace();
  world.Step(5);
  engine::GameObject* end = nullptr;
  for (auto* c : engine::FindObjectsOfType<engine::Collider>())
    if (c->gameObject()->tag == "LevelEnd") end = c->gameObject();
  ASSERT_NE(end, nullptr) << "the arena has a LevelEnd zone";
  Player()->transform()->SetPosition(end->transform()->position());
  ASSERT_TRUE(StepToPanel(60 * 5)) << "the level ends within seconds, well before its timer";
  EXPECT_GT(Timer()->currentTime, 0.f);
}

struct ChoiceCase {
  const char* name;
  bool claim;       // the x3 video; else the replay video
  int factor;       // prize multiple paid
  bool reloads;     // the bonus scene loads again
};

class BonusChoiceTest : public BonusSceneTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Each paid choice pays once, whatever else is pressed after.
TEST_P(BonusChoiceTest, PaidChoicePaysOnce) {
  const ChoiceCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Boss, 4));
  StartRace();
  world.Step(2);
  Stack()->AddHackyCollectible(10);
  ASSERT_TRUE(StepToPanel());
  auto* panel = BonusLevelEnd::instance.get();
  ASSERT_GT(panel->bonusAmount, 0);
  const int prize = panel->bonusAmount;
  const int before = MoneyManager::GetCash();
  (c.claim ? panel->bonusButton : panel->bonusPlayAgainButton)->Click();
  ASSERT_NO_FATAL_FAILURE(Watch(c.claim ? BonusLevelEnd::kTriplePlacement : BonusLevelEnd::kPlayAgainPlacement));
  panel->BonusRewardGiven();
  panel->PlayAgainRewardGiven();
  panel->BonusNoThanksButton();
  EXPECT_EQ(MoneyManager::GetCash(), before + prize * c.factor);
  EXPECT_EQ(StoredCash(), before + prize * c.factor);
  if (c.claim) EXPECT_EQ(DesignEvents("Earn", "RV", std::to_string(prize * 3)), 1);
  const int loads = sceneLoads;
  world.StepSeconds(4.f);
  // The claim leads on towards the next level, the replay to the bonus again.
  EXPECT_EQ(sceneLoads > loads && engine::SceneManager::GetActiveScene().name() == "BonusScene", c.reloads);
  EXPECT_EQ(BonusLevelEnd::PlayedBonus, c.reloads);
  if (c.reloads) {
    // The replay's own panel offers no second replay.
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "BonusScene");
    world.StepSeconds(1.f);
    StartRace();
    ASSERT_TRUE(StepToPanel());
    EXPECT_FALSE(BonusLevelEnd::instance->bonusPlayAgainButton->gameObject()->activeSelf());
  }
  EXPECT_EQ(MoneyManager::GetCash(), before + prize * c.factor);
}

INSTANTIATE_TEST_SUITE_P(Choices, BonusChoiceTest,
                         ::testing::Values(ChoiceCase{"ClaimX3", true, 3, false},
                                           ChoiceCase{"PlayAgain", false, 1, true}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return std::string(info.param.name); });

// A video asked for and then declined with no thanks: the plain prize is
// paid, and the video landing after pays nothing more.
TEST_F(BonusSceneTest, LateVideoAfterNoThanksPaysNothing) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus, 4));
  StartRace();
  world.Step(2);
  Stack()->AddHackyCollectible(6);
  ASSERT_TRUE(StepToPanel());
  ASSERT_TRUE(StepToNoThanks());
  auto* panel = BonusLevelEnd::instance.get();
  const int prize = panel->bonusAmount;
  const int before = MoneyManager::GetCash();
  panel->bonusButton->Click();
  panel->bonusNoThanksButton->Click();
  ASSERT_NO_FATAL_FAILURE(Watch(BonusLevelEnd::kTriplePlacement));
  EXPECT_EQ(MoneyManager::GetCash(), before + prize);
  EXPECT_EQ(DesignEvents("Earn", "RV", std::to_string(prize * 3)), 0);
}

}  // namespace
