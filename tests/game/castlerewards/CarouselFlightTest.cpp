#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/UIManager.h"
#include "game/results/castle/CarouselContent.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "tests/game/castlerewards/CastleRewardsFixture.h"
#include "tests/game/results/LevelSceneRunners.h"

namespace {

using Kvh::Save::SaveSystem;

// The game booted and on the fifth level's start screen, the track at its
// 250-block step.
struct CarouselFlightTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};

  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
    SaveSystem::SetLevel(4);
    SaveSystem::SetCarouselLvl(4);
    ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
    world.StepSeconds(3.f);
  }
};

// The runner flies to its castle with 250 blocks, which complete it; its
// reward is claimed there, the runner flies back and the start screen returns.
TEST_F(CarouselFlightTest, FlightFillsTheCastleAndComesBack) {
  auto* panel = engine::FindObjectOfType<CarouselRewardPanel>(true);
  ASSERT_NE(panel, nullptr);
  if (!panel->panel->activeSelf()) panel->carouselButton->GetComponent<engine::Button>()->Click();
  world.StepSeconds(0.2f);
  CarouselContent* step = nullptr;
  for (auto* c : engine::FindObjectsOfType<CarouselContent>())
    if (c->Claimable()) step = c;
  ASSERT_NE(step, nullptr);
  ASSERT_EQ(step->contentId, 4);
  int fills = 0;
  EndStageCastleActivator::CarouselFillDone.Add([&] { ++fills; });
  int levelEnds = 0;
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add([&](bool) { ++levelEnds; });
  step->ClaimButtonClick();
  if (panel->PopupWaiting()) panel->PopupContinue();
  ASSERT_TRUE(world.StepUntil([] { return CarouselRewardPanel::OnCorouselCastle == 1; }, 600));
  // 250 blocks complete the castle: its reward is offered during the
  // flight and claimed before the way back.
  auto* reward = engine::FindObjectOfType<CastleRewardCanvas>(true);
  ASSERT_NE(reward, nullptr);
  ASSERT_TRUE(world.StepUntil([&] { return reward->Offering(); }, 60 * 60)) << "fill runs ended: " << fills;
  EXPECT_TRUE(EndStageCastleBaseSO::Load(0)->CastleCompleated());
  reward->ClaimRewardButton(false);
  EXPECT_EQ(CarouselRewardPanel::OnCorouselCastle, 1);
  ASSERT_TRUE(world.StepUntil([] { return CarouselRewardPanel::OnCorouselCastle == 0; }, 60 * 90))
      << "the runner never came back";
  EXPECT_EQ(fills, 1);
  EXPECT_EQ(levelEnds, 0) << "the carousel's castle never ends the level";
  EXPECT_TRUE(panel->startCanvas->activeSelf());
  EXPECT_EQ(SaveSystem::CarouselLvl(), 5);
}

}  // namespace
