/*
 * Presses the developer screen's buttons by name in a running race and checks their effect on the
 * game's own state: saved level, money, tickets, UI group, blocks, castles and fog. OpenDevScreen
 * must come first, because Press refuses a button that cannot be interacted with; one test skips
 * it to prove just that. The expected amounts come from DevCanvas's constants, so changing a
 * constant does not break the tests. The last test needs no scene and checks the text of the frame
 * time label alone.
 */
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/InputField.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/world/ArenaSpawner.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/DevCanvas.h"
#include "game/ui/TicketWallet.h"
#include "tests/game/settings/SettingsFixture.h"

using Kvh::Entity::Environment::Spawners::ArenaSpawner;
using Kvh::Save::SaveSystem;

namespace {

// The level scene with the developer screen opened as a tester does: the
// run's settings name a pass phrase and the flag was typed before.
struct DevCanvasTest : SettingsFixture {
  void RunSettings() override { engine::Settings::Set("developer.passPhrase", "Tester-0123"); }
  // The flag is saved before Boot, so the game starts with it already on. The U key is then
  // pressed and released in separate frames once the race runs. A failed ASSERT here leaves this
  // helper only, not the test that called it.
  void OpenDevScreen() {
    SaveSystem::SetIsDebug(true);
    Boot();
    StartRace();
    engine::Input::Enqueue(engine::InputEvent::KeyDown(engine::KeyCode::U));
    world.Step();
    engine::Input::Enqueue(engine::InputEvent::KeyUp(engine::KeyCode::U));
    world.Step();
    ASSERT_NE(Dev(), nullptr);
    ASSERT_TRUE(Dev()->isActiveAndEnabled());
  }
  // Finds the screen while it is hidden too. It goes through UIManager::instance, so the scene
  // must have been booted.
  static DevCanvas* Dev() { return UIManager::instance->gameCanvas->GetComponentInChildren<DevCanvas>(true); }
  // Returns false, without clicking, if the name is unknown, the object has no button or the
  // button takes no input. Tests assert the result, so a renamed button fails them instead of
  // passing unnoticed.
  static bool Press(const std::string& name) {
    auto* t = Dev()->transform()->Find(name);
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b || !b->IsInteractable()) return false;
    b->Click();
    return true;
  }
  int loads = 0;
  // The handler holds the fixture's address and adds to loads, so the fixture must outlive the
  // loads it counts.
  void CountLoads() {
    engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { ++loads; });
  }
};

struct LevelCase {
  const char* button;
  // Null leaves the field untouched. It is a function because the stage list is read when the row
  // runs, with the screen open, not when the table is built.
  std::function<std::string()> typed;  // the level name field
  std::function<int(int)> level;       // the saved level after the press, from the one before
  bool loads;
};

}  // namespace

TEST_F(DevCanvasTest, LevelSwitchesMoveTheSavedLevelAndLoadItUnknownNamesChangeNothing) {
  // A name typed for LoadL selects the level by its position in activeStage, so the entry at index
  // 2 gives level 2 whatever the level was before. An unknown or empty name must keep the level
  // and load nothing.
  const LevelCase cases[] = {
      {"PP", nullptr, [](int l) { return l + 1; }, true},
      {"PP200", nullptr, [](int l) { return l + DevCanvas::kLevelJump; }, true},
      {"ChangeTheme", nullptr, [](int l) { return l + DevCanvas::kLevelJump; }, true},
      {"LoadL", [] { return ArenaSpawner::activeStage.at(2); }, [](int) { return 2; }, true},
      {"LoadL", [] { return std::string("NoSuchArena"); }, [](int l) { return l; }, false},
      {"LoadL", [] { return std::string(); }, [](int l) { return l; }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // The switches change the saved level, so each row starts from a new world with empty
    // preferences.
    world.Restart();
    engine::PlayerPrefs::DeleteAll();
    Prepare();
    OpenDevScreen();
    const int before = SaveSystem::Level();
    if (c.typed) {
      // The table reads entry 2 with at(), which throws on a shorter list; this check turns that
      // into a readable failure.
      ASSERT_GT(ArenaSpawner::activeStage.size(), 2u);
      Dev()->inputField->SetText(c.typed());
    }
    // Counting starts here, after the screen is open, so the loads of the boot are left out.
    loads = 0;
    CountLoads();
    ASSERT_TRUE(Press(c.button));
    // The level is already saved when the press returns, while the scene load may follow many
    // frames later. A load is awaited for up to 1200 steps, and its absence is accepted after 60.
    EXPECT_EQ(SaveSystem::Level(), c.level(before));
    if (c.loads) {
      EXPECT_TRUE(world.StepUntil([&] { return loads > 0; }, 1200));
    } else {
      world.Step(60);
      EXPECT_EQ(loads, 0);
    }
  }
}

TEST_F(DevCanvasTest, MoneyAndTicketSwitchesGoThroughTheirOwnersAndSurviveARestart) {
  OpenDevScreen();
  const int cash = MoneyManager::GetCash();
  // The four tickets make sure there is something to delete; a wallet that was empty from the
  // start would pass the check for 0 without the button working.
  TicketWallet::Gain(4);
  ASSERT_TRUE(Press("Money"));
  EXPECT_EQ(MoneyManager::GetCash(), cash + DevCanvas::kMoney);
  ASSERT_TRUE(Press("Deleteticket"));
  EXPECT_EQ(TicketWallet::Count(), 0);
  world.Step();
  // The amounts are read again after a restart, which shows that they were stored and not just
  // changed in memory.
  Restart();
  EXPECT_EQ(MoneyManager::GetCash(), cash + DevCanvas::kMoney);
  EXPECT_EQ(TicketWallet::Count(), 0);
}

TEST_F(DevCanvasTest, TheUiGroupSwitchOverridesTheGroupUntilCancelled) {
  OpenDevScreen();
  // The button sets both the group and the override mark, and cancelling clears the mark. FireAb
  // is one button for both directions: the first press stores 1, the second 0.
  ASSERT_TRUE(Press("UiGroup3"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ABOverride"), 1);
  EXPECT_EQ(SaveSystem::NewUiAB(), 3);
  ASSERT_TRUE(Press("CancelAbOverride"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("ABOverride"), 0);
  ASSERT_TRUE(Press("FireAb"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FireActive"), 1);
  ASSERT_TRUE(Press("FireAb"));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("FireActive"), 0);
}

TEST_F(DevCanvasTest, GetCollectibleGivesThePlayerAloneItsBlocks) {
  OpenDevScreen();
  using Stack = Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
  auto* player = engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>();
  ASSERT_NE(player, nullptr);
  Stack* own = player->GetComponent<Stack>();
  ASSERT_NE(own, nullptr);
  // The count of each other runner is noted before the press, to be compared with its count
  // afterwards.
  std::vector<std::pair<Stack*, int>> others;
  for (auto* s : engine::FindObjectsOfType<Stack>())
    if (s != own) others.emplace_back(s, s->ballCount());
  // Without other runners the loop at the end would check nothing and still pass.
  ASSERT_FALSE(others.empty());
  const int before = own->ballCount();
  ASSERT_TRUE(Press("GetCollectible"));
  world.Step();
  EXPECT_EQ(own->ballCount(), before + DevCanvas::kHackBlocks);
  // Equality would be too strict, since a runner may gain or lose a few blocks of its own in the
  // frame that was stepped. Staying below its old count plus the full gift is enough to show that
  // it did not get the gift.
  for (const auto& [s, n] : others) EXPECT_LT(s->ballCount(), n + DevCanvas::kHackBlocks) << "an AI runner got the blocks";
}

TEST_F(DevCanvasTest, FillCastleFillsEveryEndStageCastleOfTheScene) {
  OpenDevScreen();
  const auto castles = engine::FindObjectsOfType<EndStageCastleActivator>();
  // The scene must hold at least one castle, or the loop below would pass without a check.
  ASSERT_FALSE(castles.empty());
  ASSERT_TRUE(Press("FillCastle"));
  for (auto* c : castles) {
    ASSERT_NE(c->GetCastleSO(), nullptr);
    EXPECT_EQ(c->GetCastleSO()->ActiveStage(), DevCanvas::kFilledStage);
    EXPECT_EQ(c->GetCastleSO()->Activeindex(), DevCanvas::kFilledIndex);
  }
}

// The press of Fly must be accepted and do no harm where there is no portal. Fog is compared with
// its state before the press, so the test works whether the scene starts with fog or without.
TEST_F(DevCanvasTest, FlyWithoutAPortalAndFogTwiceChangeNothing) {
  OpenDevScreen();
  EXPECT_TRUE(Press("Fly"));
  const bool fog = engine::RenderSettings::fog();
  EXPECT_TRUE(Press("Fog"));
  EXPECT_NE(engine::RenderSettings::fog(), fog);
  EXPECT_TRUE(Press("Fog"));
  EXPECT_EQ(engine::RenderSettings::fog(), fog);
}

TEST_F(DevCanvasTest, OnceOpenThePanelIsDrawnOverTheGameCanvasAndShowsTheFrameTime) {
  OpenDevScreen();
  world.StepSeconds(0.5f);
  engine::Transform* panel = Dev()->transform()->parent();
  engine::Transform* canvas = UIManager::instance->gameCanvas->transform();
  ASSERT_EQ(panel->parent(), canvas);
  // Siblings in a canvas are drawn in order, so the last child lies on top of the others.
  EXPECT_EQ(panel->GetSiblingIndex(), canvas->childCount() - 1);
  // The numbers depend on the frame, so only the fixed part of the label is looked for, along with
  // the absence of an infinite rate.
  const std::string label = Dev()->frameTimeLabel->text();
  EXPECT_NE(label.find(" ms ("), std::string::npos) << label;
  EXPECT_EQ(label.find("inf"), std::string::npos) << label;
}

// The race runs, but the flag is not set and U is not pressed. The screen exists and stays hidden,
// so Press must report false and the money must not change.
TEST_F(DevCanvasTest, AHiddenDeveloperScreenTakesNoPresses) {
  Boot();
  StartRace();
  const int cash = MoneyManager::GetCash();
  EXPECT_FALSE(Press("Money"));
  EXPECT_EQ(MoneyManager::GetCash(), cash);
}

TEST(DevCanvasFrameTime, TheLabelNeverShowsAnInfiniteRate) {
  // A frame of 0.02 s gives 0.02 * 1000 = 20 ms and 1 / 0.02 = 50 fps. Zero, negative and NaN
  // times have no usable rate and show a dash. NaN needs its own row because every ordered
  // comparison with it is false, so a test for dt <= 0 alone would let it through.
  const struct {
    float dt;
    const char* text;
  } cases[] = {
      {0.f, "0.0 ms (- fps)"},
      {-0.01f, "0.0 ms (- fps)"},
      {std::numeric_limits<float>::quiet_NaN(), "0.0 ms (- fps)"},
      {0.02f, "20.0 ms (50 fps)"},
      {0.1f, "100.0 ms (10 fps)"},
  };
  for (const auto& c : cases) EXPECT_EQ(DevCanvas::FrameTimeText(c.dt), c.text) << c.dt;
}
