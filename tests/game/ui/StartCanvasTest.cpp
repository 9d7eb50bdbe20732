#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/results/WinLoseController.h"
#include "game/ui/GameCanvas.h"
#include "game/ui/LevelGroupNumber.h"
#include "game/ui/LevelImageHandler.h"
#include "game/ui/LevelProgressBar.h"
#include "game/ui/PlayerCanvasHandler.h"
#include "game/ui/StartCanvas.h"
#include "tests/game/ui/StartScreenFixture.h"

namespace {

using start_test::LevelSceneTest;

// Each level scene's canvases take the class slots: the previous scene's
// are gone, so the next level keeps its in-race canvas.
TEST_F(LevelSceneTest, NextLevelSceneCanvasesTakeTheSlotsOfTheDestroyedOnes) {
  Load(1);
  ASSERT_NE(StartCanvas::instance.get(), nullptr);
  // The in-race canvas wakes when the race shows it.
  Ui().StartToGameCanvas();
  ASSERT_NE(GameCanvas::instance.get(), nullptr);
  engine::SceneManager::LoadScene(2);
  world.Step(2);
  Ui().StartToGameCanvas();
  world.Step();
  auto* second = engine::FindObjectOfType<GameCanvas>(true);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GameCanvas::instance.get(), second);
  EXPECT_FALSE(second->IsDestroyPending());
  EXPECT_EQ(StartCanvas::instance.get(), engine::FindObjectOfType<StartCanvas>(true));
}

// The name field: the language's default word when none is stored (and
// nothing written), a stored name as typed, never read as markup.
TEST_F(LevelSceneTest, StartCanvasShowsTheStoredNameOrTheDefaultWithoutStoringIt) {
  struct Case {
    const char* stored;  // nullptr: none
    std::string shown;
  };
  const Case cases[] = {{nullptr, StartCanvas::SetPlayerDefault()}, {"<b>Ann</b>", "<b>Ann</b>"}};
  for (const auto& c : cases) {
    Fresh();
    if (c.stored) engine::PlayerPrefs::SetString(PlayerCanvasHandler::kPlayerNameKey, c.stored);
    std::vector<std::string> raised;
    StartCanvas::OnUsernameChange.Add([&](std::string n) { raised.push_back(n); });
    Load(1);
    auto* canvas = StartCanvas::instance.get();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->inputText->text(), c.shown);
    EXPECT_FALSE(canvas->inputText->textComponent->richText);
    EXPECT_EQ(raised, std::vector<std::string>{c.shown});
    EXPECT_EQ(engine::PlayerPrefs::HasKey(PlayerCanvasHandler::kPlayerNameKey), c.stored != nullptr);
  }
}

// The balance follows every change of the coins.
TEST_F(LevelSceneTest, StartCanvasBalanceFollowsTheCoins) {
  Load(1);
  auto* canvas = StartCanvas::instance.get();
  ASSERT_NE(canvas, nullptr);
  MoneyManager::SetCash(1234);
  EXPECT_EQ(canvas->cashText->text(), "1234");
}

int Green(const std::vector<engine::Ref<LevelGroupNumber>>& v) {
  int n = 0;
  for (const auto& m : v) n += m->played();
  return n;
}
int Green(const std::vector<engine::Ref<LevelProgressBar>>& v) {
  int n = 0;
  for (const auto& m : v) n += m->played();
  return n;
}

// The start screen's markers of the current theme, at start and after the
// level ends (a win counts the level just played).
TEST_F(LevelSceneTest, LevelMarkersShowThePlayedLevelsOfTheTheme) {
  struct Case {
    int savedLevel;
    int dots, bars;             // at start
    int dotsAfterWin, barsAfterWin;
  };
  const Case cases[] = {{0, 0, 0, 1, 1}, {2, 2, 2, 3, 3}, {3, 0, 3, 1, 3}, {4, 1, 1, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE("saved level " + std::to_string(c.savedLevel));
    Fresh();
    Load(c.savedLevel);
    auto* images = engine::FindObjectOfType<LevelImageHandler>(true);
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(Green(images->levelGroupNumbers), c.dots);
    EXPECT_EQ(Green(images->levelProgressBars), c.bars);
    Kvh::Controllers::UI::WinLoseController::OnLevelFinish(true);
    EXPECT_EQ(Green(images->levelGroupNumbers), c.dotsAfterWin);
    EXPECT_EQ(Green(images->levelProgressBars), c.barsAfterWin);
    world.Step(3);
    const int theme = Kvh::Save::SaveSystem::CurrentThemeIndex();
    ASSERT_TRUE(images->leftImage->sprite);
    EXPECT_EQ(images->leftImage->sprite->name(), "ThemePictures/" + std::to_string(LevelImageHandler::LeftTheme(theme)));
  }
}

// The theme pictures: 3 and 6 show the theme before; after 8 comes 0.
TEST(LevelImages, ThemePicturesByThemeIndex) {
  const int left[] = {0, 1, 2, 2, 4, 5, 5, 7, 8};
  const int right[] = {1, 2, 3, 3, 5, 6, 6, 8, 0};
  for (int t = 0; t < 9; ++t) {
    EXPECT_EQ(LevelImageHandler::LeftTheme(t), left[t]) << t;
    EXPECT_EQ(LevelImageHandler::RightTheme(t), right[t]) << t;
  }
}

}  // namespace
