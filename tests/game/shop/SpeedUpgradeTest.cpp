/*
 * Drives the start screen's speed button through stored preferences, clicks and finished videos,
 * then reads the outcome from both the preferences and the texts on the button. A test seeds a
 * level and counter, clicks to ask for a video and lets Watch end it; the end of the video, not
 * the click, moves the counter. Once the counter reaches the price of the current level, the level
 * rises by one and the counter goes back to zero.
 */
#include <string>

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/BridgeSpeedButton.h"

using namespace shop_test;

namespace {

struct SpeedUpgrade : ShopScene {
  // The start screen's button, showing the stored level and counter.
  BridgeSpeedButton& Button(int level, int counter) {
    // The values go in before the object is switched off and on, because that switch is what makes
    // the button show them; in the other order it would still show the old ones.
    engine::PlayerPrefs::SetInt(BridgeSpeedButton::kLevelKey, level);
    engine::PlayerPrefs::SetInt(BridgeSpeedButton::kCounterKey, counter);
    auto* b = engine::FindObjectOfType<BridgeSpeedButton>();
    EXPECT_NE(b, nullptr);
    b->gameObject()->SetActive(false);
    b->gameObject()->SetActive(true);
    return *b;
  }
  void Click(BridgeSpeedButton& b) {
    b.GetComponent<engine::Button>()->Click();
    world.Step();
  }
};

TEST_F(SpeedUpgrade, ANewPlayerStartsAtLevelOneWithOneVideoToGo) {
  Fresh();
  auto* b = engine::FindObjectOfType<BridgeSpeedButton>();
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->boostLevelText->text(), "1");
  EXPECT_EQ(b->rvText->text(), "0/1");
}

// Each level costs more videos; the count is read at the level before it rises.
TEST_F(SpeedUpgrade, VideosRaiseTheLevelByItsPrice) {
  struct Case {
    int level, counter, watched;
    int wantLevel, wantCounter;
    const char* shown;
  };
  // The price is 1 up to level 4, 2 from level 5 and 3 from level 10. In the row {9, 1, 1} one
  // video takes the counter from 1 to 2, the price at level 9, so the level becomes 10 and the
  // text already shows the new price, 0/3.
  const Case cases[] = {
      {1, 0, 1, 2, 0, "0/1"},   {4, 0, 1, 5, 0, "0/2"},  {5, 0, 1, 5, 1, "1/2"},
      {5, 0, 2, 6, 0, "0/2"},   {9, 1, 1, 10, 0, "0/3"}, {10, 0, 2, 10, 2, "2/3"},
      {14, 0, 3, 15, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " +" + std::to_string(c.watched));
    auto& b = Button(c.level, c.counter);
    for (int v = 0; v < c.watched; ++v) {
      Click(b);
      // Exactly one open request on every pass also shows that Watch took away the one before.
      ASSERT_EQ(Requests(BridgeSpeedButton::kPlacement), 1);
      Watch();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kLevelKey, 0), c.wantLevel);
    // The default of -1 matches no expected counter, so a missing key cannot pass for a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kCounterKey, -1), c.wantCounter);
    EXPECT_EQ(b.boostLevelText->text(), std::to_string(c.wantLevel));
    if (c.wantLevel < BridgeSpeedButton::kMaxLevel) {
      EXPECT_EQ(b.rvText->text(), c.shown);
    }
  }
}

TEST_F(SpeedUpgrade, TheTopLevelIsFinalAndALateVideoCountsForNothing) {
  // At level 14 the price is 3, so a counter of 2 is one video short and the first of the two
  // videos reaches the top.
  auto& b = Button(14, 2);
  // Two videos asked for before either ended.
  Click(b);
  Click(b);
  ASSERT_EQ(Requests(BridgeSpeedButton::kPlacement), 2);
  Watch();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kLevelKey, 0), 15);
  EXPECT_FALSE(b.speedUpgradeButton->interactable());
  EXPECT_TRUE(b.maxText->gameObject()->activeSelf());
  EXPECT_FALSE(b.rvObj->activeSelf());
  // The second video was asked for at level 14 but ends at level 15. It must neither raise the
  // level to 16 nor leave 1 in the counter.
  Watch();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kLevelKey, 0), 15);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kCounterKey, -1), 0);
  EXPECT_EQ(b.boostLevelText->text(), "15");
  Click(b);
  EXPECT_TRUE(videos.empty()) << "no video is asked for at the top";

  Restart();
  // The button is looked up anew after the restart and has to rebuild its final state from the
  // preferences alone.
  auto* again = engine::FindObjectOfType<BridgeSpeedButton>();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->boostLevelText->text(), "15");
  EXPECT_FALSE(again->speedUpgradeButton->interactable());
}

TEST_F(SpeedUpgrade, AVideoNotWatchedChangesNothing) {
  auto& b = Button(5, 1);
  Click(b);
  videos.clear();  // the video never ended
  // A few frames pass so that a credit given for the click alone would show up in the checks.
  world.Step(3);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kLevelKey, 0), 5);
  EXPECT_EQ(engine::PlayerPrefs::GetInt(BridgeSpeedButton::kCounterKey, -1), 1);
  EXPECT_EQ(b.rvText->text(), "1/2");
}

}  // namespace
