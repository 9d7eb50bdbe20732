#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/ui/UIStart.h"
#include "tests/game/ui/StartScreenFixture.h"

namespace {

using start_test::LevelSceneTest;

engine::Button* StartButton() {
  auto* start = engine::FindObjectOfType<UIStart>();
  if (!start) return nullptr;
  auto* t = start->transform()->Find("StartButton");
  return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

struct GroupCase {
  int fireGroup;
  bool startsBeforeTheAd;  // groups 2 and 3 start at once; the shower drops the ad there
};

// Two taps on the level scene's start control before the ad covers the
// screen: one "StartButton" request, one race, in every fire-RV group, even
// when the ad's continuation comes twice.
TEST_F(LevelSceneTest, DoubleStartTapStartsOneRaceWithOneInterstitialRequest) {
  const GroupCase cases[] = {{0, false}, {1, false}, {2, true}, {3, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE("fire group " + std::to_string(c.fireGroup));
    Fresh();
    SetFireGroup(c.fireGroup);
    Load(3);
    engine::Button* button = StartButton();
    ASSERT_NE(button, nullptr);
    button->Click();
    button->Click();
    EXPECT_EQ(Requests(UIStart::kStartPlacement), 1);
    EXPECT_EQ(races, c.startsBeforeTheAd ? 1 : 0);
    CloseAds();
    CloseAds();
    world.Step(2);
    EXPECT_EQ(races, 1);
    EXPECT_FALSE(Ui().startCanvas && Ui().startCanvas->activeInHierarchy());
  }
}

// "StartWith25" adds the start boost to the tap, once.
TEST_F(LevelSceneTest, StartTapWithStartWith25RaisesOneBoostBeforeTheRace) {
  engine::PlayerPrefs::SetInt("StartWith25", 1);
  Load(3);
  int boosts = 0;
  int racesAtBoost = -1;
  UIStart::OnBoost.Add([&] {
    ++boosts;
    racesAtBoost = races;
  });
  engine::Button* button = StartButton();
  ASSERT_NE(button, nullptr);
  button->Click();
  button->Click();
  CloseAds();
  EXPECT_EQ(boosts, 1);
  EXPECT_EQ(racesAtBoost, 0);
  EXPECT_EQ(races, 1);
}

// An ad that closes after the level's start screen is gone starts nothing.
TEST_F(LevelSceneTest, StartInterstitialClosingAfterTheSceneLeftStartsNothing) {
  Load(3);
  StartButton()->Click();
  ASSERT_EQ(Requests(UIStart::kStartPlacement), 1);
  auto pending = interstitials.front();
  engine::SceneManager::LoadScene(2);
  world.Step(2);
  races = 0;
  pending.InterstitialCallbackData.OnInterstitialClose();
  EXPECT_EQ(races, 0);
}

}  // namespace
