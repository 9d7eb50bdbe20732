#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/ui/Text.h"
#include "game/ui/LevelValueTest.h"
#include "game/ui/UIStart.h"
#include "tests/game/ui/StartScreenFixture.h"

namespace {

// The start screen's level label, shown in the new-interface group 3.
struct LevelTextTest : start_test::LevelSceneTest {
  void SetUp() override {
    engine::Settings::Set("platform.publisher.remote.NewUi_AB", 3);
    LevelSceneTest::SetUp();
  }
  LevelValueTest* Label() {
    auto* start = engine::FindObjectOfType<UIStart>();
    return start && start->levelText ? start->levelText->gameObject()->GetComponent<LevelValueTest>() : nullptr;
  }
};

TEST_F(LevelTextTest, StartScreenLabelShowsTheLevelNumberInItsLanguage) {
  engine::PlayerPrefs::SetInt("NextStageLVL", 2);
  Load(3);
  world.Step(3);
  ASSERT_NE(Kvh::Save::SaveSystem::SnowRace(), 1);
  LevelValueTest* label = Label();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->gameObject()->activeInHierarchy());
  EXPECT_EQ(label->LevelNumber, "6");
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "LEVEL 6");
}

// In the event the label reads the event's title in every language; a later
// level finish in a snow race finds no localized text and leaves it so.
TEST_F(LevelTextTest, EventTitleReplacesTheLocalizedLabelAndLaterRefreshesLeaveIt) {
  Kvh::Core::GameManager::SetIsInGameEvent(true);
  Load(4);
  world.Step(3);
  LevelValueTest* label = Label();
  ASSERT_NE(label, nullptr);
  auto* text = label->GetComponent<engine::Text>();
  EXPECT_EQ(text->text(), LevelValueTest::kEventTitle);
  EXPECT_EQ(label->GetComponent<engine::LocalizeStringEvent>(), nullptr);
  Kvh::Save::SaveSystem::SetSnowRace(1);
  label->UpdateEndLvlText();
  label->UpdateEndLvlText();
  EXPECT_EQ(text->text(), LevelValueTest::kEventTitle);
}

// A snow race names the race on the label instead of the level.
TEST_F(LevelTextTest, SnowRaceLabelNamesTheRace) {
  Kvh::Save::SaveSystem::SetSnowRace(1);
  Load(3);
  world.Step(3);
  LevelValueTest* label = Label();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "SNOW RACE");
}

}  // namespace
