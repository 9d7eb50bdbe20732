#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/ReviveCountSave.h"
#include "game/results/ReviveCanvas.h"
#include "platform/LocalAdMediation.h"
#include "platform/Platform.h"
#include "tests/game/results/PanelFixture.h"

namespace {

// The level scene's revive screen opened by a fall, with every choice it
// sends out recorded.
struct ReviveScreenTest : PanelTest {
  ReviveCanvas* revive = nullptr;
  std::vector<bool> choices;
  engine::EventToken token;

  void SetUp() override {
    PanelTest::SetUp();
    revive = ::UIManager::instance->reviveCanvas->GetComponent<ReviveCanvas>();
    ASSERT_NE(revive, nullptr) << "the level scene places the revive screen";
    token = ReviveCanvas::OnReviveChoice.Add([this](bool revived) { choices.push_back(revived); });
  }
  void TearDown() override {
    ReviveCanvas::OnReviveChoice.Remove(token);
    PanelTest::TearDown();
  }
  void Fall() {
    ::UIManager::instance->GameToReviveCanvas();
    world.Step();
  }
  engine::Button* ReviveControl() const {
    return revive->reviveButtonFill->transform()->parent()->gameObject()->GetComponent<engine::Button>();
  }
  static void VideoReady(bool ready) {
    dynamic_cast<platform::LocalAdMediation&>(platform::Ads()).SetRewardedAvailable(ready, false);
  }
};

// With a video ready the fill runs down over five seconds; the first frame
// after it empties declines, once, as the no-thanks would.
TEST_F(ReviveScreenTest, CountdownRunsOutIntoOneDecline) {
  Fall();
  world.StepSeconds(2.5f);
  EXPECT_NEAR(revive->reviveButtonFill->fillAmount(), 0.5f, 0.05f);
  EXPECT_TRUE(choices.empty());
  world.StepSeconds(2.7f);
  EXPECT_EQ(choices, std::vector<bool>{false});
  EXPECT_TRUE(ReviveCanvas::reviveNoChoice);
  world.StepSeconds(3.f);
  EXPECT_EQ(choices.size(), 1u);
}

class ReviveWaitTest : public ReviveScreenTest, public ::testing::WithParamInterface<int> {};

// Without a video ready (mode 0), or in ticket mode 5, the countdown stands
// still and the screen waits for the player.
TEST_P(ReviveWaitTest, CountdownStandsStill) {
  const int mode = GetParam();
  SetTicketMode(mode);
  VideoReady(mode != 0);
  Fall();
  world.StepSeconds(1.f);
  const float fill = revive->reviveButtonFill->fillAmount();
  EXPECT_GT(fill, 0.99f);
  world.StepSeconds(7.f);
  EXPECT_TRUE(choices.empty());
  EXPECT_FLOAT_EQ(revive->reviveButtonFill->fillAmount(), fill);
  ASSERT_TRUE(revive->noThanksButton->activeSelf());
  revive->noThanksButton->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(choices, std::vector<bool>{false});
}

INSTANTIATE_TEST_SUITE_P(Modes, ReviveWaitTest, ::testing::Values(0, 5));

// The revive video stops the countdown: its reward, even after the five
// seconds, revives once and counts the revive.
TEST_F(ReviveScreenTest, VideoRevivesOnceAfterTheCountdownWouldHaveEnded) {
  const int revives = Achievement::Saves::ReviveCountSave::GetValue();
  Fall();
  ReviveControl()->Click();
  world.StepSeconds(7.f);
  EXPECT_TRUE(choices.empty()) << "the countdown ran on during the video";
  Watch("Revive");
  EXPECT_EQ(choices, std::vector<bool>{true});
  EXPECT_EQ(Achievement::Saves::ReviveCountSave::GetValue(), revives + 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ReviveCount", 0), revives + 1);
}

// In ticket mode a ticket revives at once and no video is asked for.
TEST_F(ReviveScreenTest, TicketRevivesAtOnce) {
  SetTicketMode(5);
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 2);
  Fall();
  ReviveControl()->Click();
  EXPECT_EQ(choices, std::vector<bool>{true});
  EXPECT_EQ(TicketWallet::Count(), 1);
  EXPECT_TRUE(videos.empty());
}

// One opening takes one choice: a video that lands after the decline, a
// second tap or a ticket tap after it change nothing and spend nothing.
TEST_F(ReviveScreenTest, SecondChoiceInOneOpeningIsIgnored) {
  Fall();
  ReviveControl()->Click();
  ASSERT_EQ(videos.size(), 1u);
  world.StepSeconds(2.5f);
  revive->noThanksButton->GetComponent<engine::Button>()->Click();
  Watch("Revive");
  EXPECT_EQ(choices, std::vector<bool>{false});

  choices.clear();
  ::UIManager::instance->ReviveToGameCanvas();
  SetTicketMode(5);
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 2);
  Fall();
  ReviveControl()->Click();
  ReviveControl()->Click();
  revive->NoThanksButton();
  EXPECT_EQ(choices, std::vector<bool>{true});
  EXPECT_EQ(TicketWallet::Count(), 1);
}

// The no-thanks shows after two seconds of real time, or at once in a
// scene of the "NewUi_AB" 5 layout.
TEST_F(ReviveScreenTest, NoThanksShowsLate) {
  Fall();
  EXPECT_FALSE(revive->noThanksButton->activeSelf());
  world.StepSeconds(2.1f);
  EXPECT_TRUE(revive->noThanksButton->activeSelf());
  Kvh::Save::SaveSystem::SetIsDebug(true);
  Kvh::Save::SaveSystem::SetABOverride(true);
  Kvh::Save::SaveSystem::SetNewUiAB(5);
  LoadLevelScene(1);
  ::UIManager::instance->StartToGameCanvas();
  revive = ::UIManager::instance->reviveCanvas->GetComponent<ReviveCanvas>();
  Fall();
  EXPECT_TRUE(revive->noThanksButton->activeSelf());
}

}  // namespace
