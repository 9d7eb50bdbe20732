#include "engine/ui/Button.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/results/GiftPopupObject.h"
#include "tests/game/results/PanelFixture.h"

namespace {

// On a listed level the level scene's start screen shows the gift pop-up;
// its claim pays 1000 coins once, stored at the tap, and asks for a review.
TEST_F(PanelTest, GiftPopUpPaysOnceAndAsksForAReview) {
  Kvh::Save::SaveSystem::SetLevel(1);
  LoadLevelScene(1);
  auto* gift = engine::FindObjectOfType<GiftPopupObject>();
  ASSERT_NE(gift, nullptr) << "the start screen shows the gift on level 1";
  engine::Button* claim = nullptr;
  for (auto* c : gift->transform()->children())
    if (c->gameObject()->name() == "Claim") claim = c->gameObject()->GetComponent<engine::Button>();
  ASSERT_NE(claim, nullptr);
  const int cash = MoneyManager::GetCash();
  claim->Click();
  gift->ButtonClick();
  EXPECT_EQ(MoneyManager::GetCash(), cash + GiftPopupObject::kCoins);
  EXPECT_EQ(StoredCash(), cash + GiftPopupObject::kCoins);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  world.StepSeconds(3.f);
  EXPECT_EQ(MoneyManager::GetCash(), cash + GiftPopupObject::kCoins);
  EXPECT_GE(Count("review", "request-review-flow"), 1);

  // The same level again (a loss and a restart) shows no second gift.
  LoadLevelScene(1);
  EXPECT_EQ(engine::FindObjectOfType<GiftPopupObject>(), nullptr);
}

}  // namespace
