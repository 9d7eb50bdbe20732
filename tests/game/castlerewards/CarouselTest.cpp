#include "engine/ui/Button.h"
#include "game/core/MoneyManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/results/castle/CaroselRevardPositioner.h"
#include "game/results/castle/CarouselContent.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "tests/game/castlerewards/CastleRewardsFixture.h"

namespace {

using Kvh::Save::SaveSystem;

// The start screen of the fifth level, where the track opens by itself.
struct CarouselTest : CastleRewardsTest {
  int startStep = 0;
  CarouselRewardPanel* panel = nullptr;

  void BeforeLoad() override {
    SaveSystem::SetLevel(4);
    SaveSystem::SetCarouselLvl(startStep);
    // Each case meets the level's first opening.
    engine::PlayerPrefs::DeleteKey(std::string(CarouselRewardPanel::kPopupKey) + "4");
  }
  void SetUp() override {
    CastleRewardsTest::SetUp();
    Hook();
  }
  void Hook() {
    panel = Find<CarouselRewardPanel>();
    ASSERT_NE(panel, nullptr) << "the start screen places the carousel";
    world.StepSeconds(0.2f);
  }
  // The player opens the track when it did not open by itself.
  void Open() {
    if (panel->panel->activeSelf()) return;
    panel->carouselButton->GetComponent<engine::Button>()->Click();
    world.StepSeconds(0.2f);
  }
  // The shown content of the current step (a stand-in in its place).
  CarouselContent* Current() {
    Open();
    for (auto* c : engine::FindObjectsOfType<CarouselContent>())
      if (c->Claimable()) return c;
    return nullptr;
  }
  void StartAt(int step) {
    startStep = step;
    world.Restart();
    content::RegisterAll();
    BeforeLoad();
    Load(1);
    Hook();
  }
  void FinishAnimation() {
    if (panel->PopupWaiting()) panel->PopupContinue();
    ASSERT_TRUE(world.StepUntil([] { return !CarouselContent::claimPending; }, 600));
  }
};

struct StepCase {
  int step;
  int shownId;  // the content claimed: the step, or its coin stand-in
  int coins;
  bool video;
};

// Each step pays once for a double press; the track moves on by one.
TEST_F(CarouselTest, OneGrantPerStepForADoublePress) {
  const StepCase kSteps[] = {
      {0, 0, 0, false}, {1, 1, 1500, false}, {2, 2, 0, false}, {5, 5, 5000, true}, {7, 7, 0, false}, {8, 8, 10000, true},
  };
  for (const auto& c : kSteps) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    StartAt(c.step);
    ASSERT_TRUE(panel->panel->activeSelf()) << "level 4 opens the track by itself";
    auto* content = Current();
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->contentId, c.shownId);
    const int cash = MoneyManager::GetCash();
    content->claimButton->Click();
    content->claimButton->Click();
    content->ClaimButtonClick();
    // Every video asked for ends with its reward: still one payment.
    while (c.video && !videos.empty()) Watch("RollingOffer");
    EXPECT_EQ(MoneyManager::GetCash(), cash + c.coins);
    EXPECT_EQ(SaveSystem::CarouselLvl(), c.step + 1);
    // Pressing again during the popup and the slide changes nothing.
    content->ClaimButtonClick();
    FinishAnimation();
    EXPECT_EQ(MoneyManager::GetCash(), cash + c.coins);
    EXPECT_EQ(SaveSystem::CarouselLvl(), c.step + 1);
  }
}

// Paid, counted and the step's own keys stored in the frame of the press: a
// kill before the animation ends neither pays the step again nor loses it.
TEST_F(CarouselTest, KillDuringTheAnimationKeepsTheClaim) {
  for (int step : {0, 1, 7}) {
    SCOPED_TRACE(step);
    StartAt(step);
    const int cash = MoneyManager::GetCash();
    const int nextColor = Item::GetNextUnlockableDesc(Type::Color)->index;
    Current()->ClaimButtonClick();
    world.Step();
    Restart();
    EXPECT_EQ(SaveSystem::CarouselLvl(), step + 1);
    EXPECT_EQ(MoneyManager::GetCash(), cash + CarouselRewardPanel::CoinAmount(step));
    if (step == 0) EXPECT_EQ(StatusOf(Type::Color, nextColor), Status::Selected);
    if (step == 7) EXPECT_EQ(engine::PlayerPrefs::GetInt(CarouselRewardPanel::kStartWith25Key), 1);
    Hook();
    auto* next = Current();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Step(), step + 1);
  }
}

// A skin step with no character left pays its 10000-coin stand-in.
TEST_F(CarouselTest, MissingSkinPaysItsCoinStandIn) {
  for (int i = 0; i < 12; ++i) Own(Type::Character, i);
  StartAt(2);
  auto* content = Current();
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->contentId, 12);
  const int cash = MoneyManager::GetCash();
  content->ClaimButtonClick();
  EXPECT_EQ(MoneyManager::GetCash(), cash + 10000);
  FinishAnimation();
  EXPECT_EQ(SaveSystem::CarouselLvl(), 3);
}

// The last step finishes the track for good.
TEST_F(CarouselTest, LastStepHidesTheTrack) {
  StartAt(9);
  Current()->ClaimButtonClick();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(CarouselRewardPanel::kAllClaimedKey), 1);
  FinishAnimation();
  EXPECT_FALSE(panel->carouselButton->activeSelf());
  Restart();
  EXPECT_FALSE(Find<CarouselRewardPanel>()->carouselButton->activeSelf());
}

// Claiming step 5 puts the marker on its alternate place until step 6 is
// claimed, also after a restart.
TEST_F(CarouselTest, MarkerStaysAlternateWhileStepSixIsCurrent) {
  auto marker = [&] { return Find<CaroselRevardPositioner>(); };
  auto alternate = [&] {
    Open();
    auto* m = marker();
    return m->_image->transform()->localPosition() == m->_tmpImage->transform()->localPosition();
  };
  StartAt(5);
  ASSERT_NE(marker(), nullptr) << "the track places its step marker";
  EXPECT_FALSE(alternate());
  Current()->ClaimButtonClick();
  Watch("RollingOffer");
  FinishAnimation();
  EXPECT_TRUE(alternate());
  Restart();
  Hook();
  EXPECT_TRUE(alternate());
  Current()->ClaimButtonClick();
  FinishAnimation();
  EXPECT_FALSE(alternate());
}

// The track opens by itself once on level 4, on 8, 11, … and not on 5.
TEST_F(CarouselTest, OpensByItselfOnItsLevels) {
  const std::pair<int, bool> kLevels[] = {{3, false}, {4, true}, {5, false}, {8, true}, {11, true}, {12, false}};
  for (auto [level, opens] : kLevels) {
    SCOPED_TRACE(level);
    world.Restart();
    content::RegisterAll();
    SaveSystem::SetLevel(level);
    engine::PlayerPrefs::DeleteKey(std::string(CarouselRewardPanel::kPopupKey) + std::to_string(level));
    Load(1);
    auto* p = Find<CarouselRewardPanel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->panel->activeSelf(), opens);
    EXPECT_EQ(p->carouselButton->activeSelf(), level > 3);
    Restart();
    EXPECT_FALSE(Find<CarouselRewardPanel>()->panel->activeSelf()) << "once per level";
  }
}

}  // namespace
