#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/SagaMapUI.h"
#include "game/ui/SagaStage.h"
#include "game/ui/UIStart.h"
#include "tests/game/ui/StartScreenFixture.h"

namespace {

using start_test::LevelSceneTest;

// The start screen shows the map in the new-interface groups 1 and 4.
struct SagaMapTest : LevelSceneTest {
  void SetUp() override {
    engine::Settings::Set("platform.publisher.remote.NewUi_AB", 1);
    LevelSceneTest::SetUp();
  }
};

struct ShownStage {
  std::string number;  // empty for an empty cell
  std::string badge;   // the badge sprite, empty when none shows
  bool current = false;
};

std::vector<ShownStage> Shown(SagaMapUI& map) {
  std::vector<ShownStage> out;
  engine::Transform* container = map._stageContainer->transform();
  for (int i = 0; i < container->childCount(); ++i) {
    auto* stage = container->GetChild(i)->gameObject()->GetComponent<SagaStage>();
    if (!stage || stage->gameObject()->IsDestroyPending()) continue;
    ShownStage s;
    if (stage->_levelNumber->gameObject()->activeSelf()) s.number = stage->_levelNumber->text();
    if (stage->_badgeContainer->activeSelf() && stage->_badgeImage->sprite) s.badge = stage->_badgeImage->sprite->name();
    s.current = stage->isCurrent();
    out.push_back(s);
  }
  return out;
}

struct WindowCase {
  int savedLevel;
  std::vector<std::string> numbers;  // top to bottom; "" an empty cell
  std::vector<std::string> badges;   // per entry
  std::string current;
};

// The map around the current level, on the start screen of the level scene:
// cur ± 3, badges where the theme of the next higher number differs (on the
// display numbers 2, 5, 8, …), blank cells below the first levels.
TEST_F(SagaMapTest, SagaMapShowsTheLevelsAroundTheCurrentOneWithTheirThemeBadges) {
  const std::vector<WindowCase> cases = {
      {0, {"4", "3", "2", "1", "", ""}, {"", "", "ThemeImages/0", "", "", ""}, "1"},
      {9, {"13", "12", "11", "10", "9", "8", "7"}, {"", "", "ThemeImages/3", "", "", "ThemeImages/2", ""}, "10"},
      {25, {"29", "28", "27", "26", "25", "24", "23"}, {"", "", "", "ThemeImages/8", "", "", "ThemeImages/7"}, "26"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("saved level " + std::to_string(c.savedLevel));
    Load(c.savedLevel);
    auto* map = engine::FindObjectOfType<SagaMapUI>(true);
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->isActiveAndEnabled());
    const auto shown = Shown(*map);
    ASSERT_EQ(shown.size(), c.numbers.size());
    for (size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].number, c.numbers[i]) << "entry " << i;
      EXPECT_EQ(shown[i].badge, c.badges[i]) << "entry " << i;
      EXPECT_EQ(shown[i].current, c.numbers[i] == c.current) << "entry " << i;
    }
    ASSERT_TRUE(map->_currentLevelSagaStage);
    EXPECT_EQ(map->_currentLevelSagaStage->_levelNumber->text(), c.current);
    // Only the current stage's button answers.
    for (int i = 0; i < map->_stageContainer->transform()->childCount(); ++i) {
      auto* stage = map->_stageContainer->transform()->GetChild(i)->gameObject()->GetComponent<SagaStage>();
      EXPECT_EQ(stage->_selectStageButton->enabled(), stage->isCurrent());
    }
  }
}

// The current stage is one of the two start taps, once per build.
TEST_F(SagaMapTest, SagaMapCurrentStageStartsTheRaceOnce) {
  Load(4);
  auto* map = engine::FindObjectOfType<SagaMapUI>(true);
  ASSERT_NE(map, nullptr);
  int taps = 0;
  map->OnTapStageEvent.Add([&] { ++taps; });
  SagaStage* stage = map->_currentLevelSagaStage.get();
  ASSERT_NE(stage, nullptr);
  stage->_selectStageButton->Click();
  stage->_selectStageButton->Click();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Requests(UIStart::kStartPlacement), 1);
  CloseAds();
  world.Step();
  EXPECT_EQ(races, 1);
}

// Rebuilt on every showing: hiding clears the list, showing builds it anew
// with one current stage.
TEST_F(SagaMapTest, SagaMapRebuildsWhenShownAgain) {
  Load(9);
  auto* map = engine::FindObjectOfType<SagaMapUI>(true);
  ASSERT_NE(map, nullptr);
  map->gameObject()->SetActive(false);
  world.Step();
  EXPECT_EQ(map->_stageContainer->transform()->childCount(), 0);
  EXPECT_FALSE(map->_currentLevelSagaStage);
  map->gameObject()->SetActive(true);
  const auto shown = Shown(*map);
  ASSERT_EQ(shown.size(), 7u);
  EXPECT_EQ(shown.front().number, "13");
  ASSERT_TRUE(map->_currentLevelSagaStage);
  EXPECT_EQ(map->_currentLevelSagaStage->_levelNumber->text(), "10");
}

}  // namespace

namespace {

// Outside those groups the start screen hides the map; the start control
// remains the start tap.
TEST_F(LevelSceneTest, SagaMapIsHiddenOutsideTheNewInterfaceGroups) {
  Load(4);
  world.Step();
  auto* map = engine::FindObjectOfType<SagaMapUI>(true);
  ASSERT_NE(map, nullptr);
  EXPECT_FALSE(map->gameObject()->activeInHierarchy());
}

}  // namespace
