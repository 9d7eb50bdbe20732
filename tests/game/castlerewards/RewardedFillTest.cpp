#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/results/castle/CastleFillRvCanvas.h"
#include "game/results/castle/CastleFillRvTrigger.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "game/results/castle/CastleSpawner.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/PlayerCastleMovement.h"
#include "tests/game/castlerewards/CastleRewardsFixture.h"
#include "tests/game/results/LevelSceneRunners.h"

namespace {

constexpr int kCastleMap = 11;

// The castle map with its castles and the map runner spawned.
struct RewardedFillTest : CastleRewardsTest {
  EndStageCastleActivator* castle = nullptr;
  CastleFillRvCanvas* offer = nullptr;
  PlayerCastleMovement* runner = nullptr;
  int done = 0;

  void BeforeLoad() override {
    Own(Type::Collectible, 1);
    engine::PlayerPrefs::SetInt(CastleRewardCanvas::kStartedKey, 1);
  }
  void SetUp() override {
    // The map's castle area waits for the publisher, which the boot starts.
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
    BeforeLoad();
    Load(kCastleMap);
    ASSERT_TRUE(world.StepUntil([] { return CastleSpawner::AllLoaded; }, 600)) << "the map's castles never loaded";
    EndStageCastleActivator::CastleDone.Add([this](bool due) { done += due ? 1 : 0; });
    ASSERT_TRUE(world.StepUntil(
        [&] {
          castle = nullptr;
          for (auto* c : engine::FindObjectsOfType<EndStageCastleActivator>())
            if (c->GetCastleIndex() == 1 && c->TotalPieces() > 0) castle = c;
          runner = engine::FindObjectOfType<PlayerCastleMovement>();
          return castle && runner;
        },
        600));
    world.Step(5);
    offer = Find<CastleFillRvCanvas>();
    ASSERT_NE(offer, nullptr) << "the castle map places the fill offer";
  }
  // The runner walks onto the castle.
  void WalkIn() {
    auto* trigger = castle->GetComponentInChildren<CastleFillRvTrigger>(true);
    ASSERT_NE(trigger, nullptr) << "every castle carries the fill trigger";
    runner->transform()->SetPosition(trigger->transform()->position());
    world.Step(5);
  }
  engine::Button* Button(const char* name) {
    auto* t = offer->Panel->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
};

// Walking onto an unfinished castle of an owned skin offers the fill; the
// video fills it to the end, completes it and the reward follows.
TEST_F(RewardedFillTest, VideoFillsTheCastleToTheEnd) {
  WalkIn();
  ASSERT_TRUE(offer->Panel->activeSelf());
  Button("Claim")->Click();
  Button("Claim")->Click();
  // However many videos end with their reward, the castle fills once.
  ASSERT_FALSE(videos.empty());
  while (!videos.empty()) Watch("OnCastleBlockMultiply");
  world.Step(3);
  auto so = castle->GetCastleSO();
  EXPECT_EQ(so->Activeindex(), castle->TotalPieces());
  EXPECT_TRUE(so->CastleCompleated());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(offer->Panel->activeSelf());
  auto* canvas = Find<CastleRewardCanvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->Offering());
  // A complete castle offers nothing more.
  runner->transform()->SetPosition({22.8f, 0.f, -77.4f});
  world.Step(5);
  WalkIn();
  EXPECT_FALSE(offer->Panel->activeSelf());
}

// A video that never ends changes nothing; no-thanks closes the offer.
TEST_F(RewardedFillTest, UnwatchedVideoChangesNothing) {
  WalkIn();
  ASSERT_TRUE(offer->Panel->activeSelf());
  const int before = castle->GetCastleSO()->Activeindex();
  Button("Claim")->Click();
  world.Step(30);
  EXPECT_TRUE(offer->Panel->activeSelf());
  EXPECT_EQ(castle->GetCastleSO()->Activeindex(), before);
  Button("NoThanks")->Click();
  EXPECT_FALSE(offer->Panel->activeSelf());
  EXPECT_EQ(done, 0);
}

// Outside the castle map the trigger never offers.
TEST_F(CastleRewardsTest, FillTriggerOffersOnlyInTheMap) {
  auto* offer = Find<CastleFillRvCanvas>();
  ASSERT_NE(offer, nullptr);
  int offers = 0;
  CastleFillRvTrigger::OnFillPanel.Add([&](EndStageCastleActivator*) { ++offers; });
  for (auto* t : engine::FindObjectsOfType<CastleFillRvTrigger>(true)) EXPECT_FALSE(t->inMap);
  world.Step(10);
  EXPECT_EQ(offers, 0);
  EXPECT_FALSE(offer->Panel->activeSelf());
}

}  // namespace
