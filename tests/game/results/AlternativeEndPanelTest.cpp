// The alternative end panel on the level scene's end screen, opened by the
// level end when the setting picks it: its prizes, one payment counted in
// coin image by coin image into the saved balance, and the next screen.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/results/StandingObject.h"
#include "game/results/UIEnd.h"
#include "game/results/UIEndLevelCoinCanvas.h"
#include "game/ui/UICoinImage.h"
#include "tests/game/results/PanelFixture.h"

using Kvh::Controllers::UI::Standings;
using Kvh::Save::SaveSystem;
using Kvh::UI::UIEnd;

namespace {

TEST(AlternativeEndPrizes, WinnersPrizeAndPlacesBelowThePodium) {
  struct Row {
    int cash, level, cube, prize;
  };
  // trunc(trunc(cash + cash * level / 3 * 0.5) * m), m the cube from 2 on.
  const std::vector<Row> rows = {{100, 9, 3, 750}, {100, 0, 0, 100}, {100, 9, 1, 250}, {100, 60, 2, 2200},
                                 {60, 1, 0, 70}};
  for (const auto& r : rows)
    EXPECT_EQ(UIEnd::FirstPlacePrize(r.cash, r.level, r.cube), r.prize) << r.cash << " at " << r.level;
  EXPECT_EQ(UIEnd::BelowPodiumPrize(4), 80);
  EXPECT_EQ(UIEnd::BelowPodiumPrize(5), 60);
  EXPECT_EQ(UIEnd::BelowPodiumPrize(8), 0);
  EXPECT_EQ(UIEnd::BelowPodiumPrize(12), 0) << "never below nothing";
}

struct AlternativeEndTest : PanelTest {
  UIEnd* end = nullptr;
  void SetUp() override {
    PanelTest::SetUp();
    engine::Settings::Set("results.alternativeEndPanel", true);
  }
  UIEnd* OpenEnd(bool won, const Standings& standings, int place) {
    Kvh::Controllers::UI::WinLoseController::GameEndHandle(won, standings, place);
    end = EndCanvas::instance->GetComponentInChildren<UIEnd>(false);
    return end;
  }
  int Images() const { return static_cast<int>(EndCanvas::instance->GetComponentsInChildren<UICoinImage>().size()); }
};

// Won first at level 9 on cube 3: 750, counted in by the images one share
// at a time, the stored balance growing with each; a second press and a
// video reward after the choice pay nothing more.
TEST_F(AlternativeEndTest, PaysItsPrizeOnceImageByImageIntoTheSavedBalance) {
  SaveSystem::SetLevel(9);
  Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex = 3;
  const int before = MoneyManager::GetCash();
  ASSERT_NE(OpenEnd(true, {{1, "me"}, {2, "b"}, {3, "c"}}, 1), nullptr);
  engine::Ref<UIEnd> panel(end);
  EXPECT_FALSE(EndCanvas::instance->normalPanel->activeSelf()) << "in place of the normal panel";
  EXPECT_EQ(CoinAnimation::LevelCash(), 750);
  EXPECT_EQ(end->winCollectText->text(), "1500");
  EXPECT_TRUE(end->objects[0]->IsPlayer());
  EXPECT_EQ(end->objects[0]->GetCashText()->text(), "750");

  auto* noThanks = end->NoThanks();
  ASSERT_EQ(noThanks, end->winNoThanksButton.get());
  EXPECT_FALSE(noThanks->gameObject()->activeSelf());
  world.StepSeconds(2.1f);
  ASSERT_TRUE(noThanks->gameObject()->activeInHierarchy()) << "shown 2 s later";
  end->WinClaimButton();  // a video asked for, not watched yet
  noThanks->Click();
  noThanks->Click();
  EXPECT_EQ(end->paidCoins, 750);

  // 30 images: 29 of 25 and a last of 25.
  std::vector<int> balances{MoneyManager::GetCash()};
  int mostImages = 0;
  for (int frame = 0; frame < 120 && balances.back() < before + 750; ++frame) {
    world.Step();
    mostImages = std::max(mostImages, Images());
    if (MoneyManager::GetCash() != balances.back()) balances.push_back(MoneyManager::GetCash());
    if (MoneyManager::GetCash() != before) EXPECT_EQ(StoredCash(), MoneyManager::GetCash()) << "each arrival is stored";
  }
  EXPECT_EQ(balances.front(), before) << "nothing paid before the first image arrives";
  EXPECT_EQ(balances.back(), before + 750);
  EXPECT_GT(balances.size(), 10u) << "counted in image by image";
  EXPECT_LE(mostImages, 30);
  if (!videos.empty()) Watch("End_Level_Winnings");  // the late reward pays nothing
  world.StepSeconds(3.f);
  EXPECT_EQ(MoneyManager::GetCash(), before + 750);
  EXPECT_EQ(StoredCash(), before + 750);
  EXPECT_TRUE(!panel || panel->handedOn) << "the next screen follows the count";
}

// Lost at place 5: row 4 pays 60. The screen going away mid-count pays
// what the images still carried, once.
TEST_F(AlternativeEndTest, LeavingMidCountLosesNoCoin) {
  SaveSystem::SetLevel(0);
  Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex = 0;
  const int before = MoneyManager::GetCash();
  ASSERT_NE(OpenEnd(false, {{1, "a"}, {2, "b"}, {3, "c"}, {5, "me"}}, 5), nullptr);
  EXPECT_EQ(CoinAnimation::LevelCash(), 60);
  EXPECT_EQ(end->objects[3]->playerStanding->text(), "5");
  EXPECT_EQ(end->loseNoThanksButton->GetComponentInChildren<engine::Text>(true)->text(), "60 $ is enough.");
  world.StepSeconds(2.1f);
  end->NoThanks()->Click();
  world.Step(8);
  const int midway = MoneyManager::GetCash();
  ASSERT_LT(midway, before + 60) << "still counting";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CoinAnimation::kPendingKey, 0), before + 60 - midway);
  LoadLevelScene(1);
  EXPECT_EQ(MoneyManager::GetCash(), before + 60);
  EXPECT_EQ(StoredCash(), before + 60);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CoinAnimation::kPendingKey, 0), 0);
  world.StepSeconds(2.f);
  EXPECT_EQ(MoneyManager::GetCash(), before + 60) << "paid once";
}

}  // namespace

namespace {

// A first place offers the extra coins: collected once, stored at once, and
// counted down over 30 images, 29 shares of 3 and a last of 13.
TEST_F(AlternativeEndTest, FirstPlaceCoinsCountDownOnce) {
  const int before = MoneyManager::GetCash();
  ASSERT_NE(OpenEnd(true, {{1, "me"}, {2, "b"}, {3, "c"}}, 1), nullptr);
  auto* coins = end->perfectCoins.get();
  ASSERT_NE(coins, nullptr);
  ASSERT_TRUE(coins->gameObject()->activeInHierarchy());
  world.Step();
  EXPECT_EQ(coins->coinAmountText->text(), "100");
  std::vector<std::string> shown;
  coins->collectButton->Click();
  coins->CollectCoins();
  EXPECT_EQ(MoneyManager::GetCash(), before + 100);
  EXPECT_EQ(StoredCash(), before + 100);
  engine::Ref<UIEndLevelCoinCanvas> canvasRef(coins);
  for (int frame = 0; frame < 200 && canvasRef && canvasRef->gameObject()->activeSelf(); ++frame) {
    if (shown.empty() || shown.back() != coins->coinAmountText->text()) shown.push_back(coins->coinAmountText->text());
    world.Step();
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "100");
  EXPECT_EQ(shown.back(), "0");
  EXPECT_NE(std::find(shown.begin(), shown.end(), "16"), shown.end());
  EXPECT_EQ(shown.size(), 30u) << "one step per image";
  EXPECT_FALSE(coins->gameObject()->activeSelf()) << "the canvas goes when done";
  EXPECT_EQ(MoneyManager::GetCash(), before + 100) << "paid once";
}

}  // namespace
