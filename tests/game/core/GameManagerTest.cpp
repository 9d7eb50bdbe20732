/*
 * Takes the game through start-up, level choice, play start and level end on a test engine, and
 * reads the results from saved preferences, the active scene and the platform journal. Most tests
 * boot through the shared fixture, then call the game manager's static functions or raise the
 * level-finish event themselves. Saved preferences outlive a restart, while settings and the
 * journal start afresh. Device values therefore have to be set after a restart and before the boot
 * that reads them, and tests that loop over restarts must clear or overwrite the preferences they
 * depend on.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

#include "GameFlowFixture.h"
#include "content/scenes/LevelScenes.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/WallClock.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Screen.h"
#include "game/core/GameStateHandler.h"
#include "game/core/LevelLoader.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/RollingAssetLoader.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/WinLoseController.h"
#include "game/ui/LevelValueTest.h"
#include "platform/Journal.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"

using engine::PlayerPrefs;
using engine::SceneManager;
using Kvh::Core::GameManager;
using Kvh::Save::SaveSystem;
using platform::Journal;

// ---- render tier ----

TEST_F(GameFlowTest, RenderTierIsChosenOnceFromMemoryAndGraphicsApi) {
  struct Case {
    int memoryMB;
    const char* api;
    int tier, fps;
  };
  // The rows sit on the edges: 3000 MB is still tier 0 and 3001 is tier 1, 5499 is tier 1 and 5500
  // is tier 2, the one that runs at 60 frames. Both spellings of OpenGL ES give tier 0, even with
  // 8000 MB.
  for (const Case& c : {Case{3000, "Vulkan", 0, 30}, Case{3001, "Vulkan", 1, 30}, Case{5499, "OpenGLES3", 0, 30},
                        Case{5499, "Vulkan", 1, 30}, Case{5500, "Vulkan", 2, 60}, Case{8000, "OpenGL ES 3", 0, 30}}) {
    SCOPED_TRACE(std::to_string(c.memoryMB) + " MB " + c.api);
    // The choice is saved and survives the restart below; without this, later rows would just get
    // the first row's tier again.
    PlayerPrefs::DeleteKey("UrpChoice");
    engine::Settings::Set("system.memoryMB", c.memoryMB);
    engine::Settings::Set("system.graphicsApi", c.api);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), c.tier);
    EXPECT_EQ(engine::Application::targetFrameRate(), c.fps);
    EXPECT_EQ(engine::QualitySettings::renderPipeline(), Gm()->adaptiveUrpAssets[c.tier]);
    Restart();
  }
}

TEST_F(GameFlowTest, SavedTierIsAppliedWithoutLookingAtTheDevice) {
  SaveSystem::SetAdaptiveUrpAssetChoice(2);
  // 1000 MB would lead to tier 0 if the device were consulted, so tier 2 after the boot can only
  // be the saved value.
  engine::Settings::Set("system.memoryMB", 1000);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), 2);
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(engine::GraphicsSettings::renderPipelineAsset(), Gm()->adaptiveUrpAssets[2]);
}

TEST_F(GameFlowTest, RenderScaleFollowsScreenWidthAndTier) {
  ASSERT_TRUE(Boot());
  struct Case {
    int width, tier;
    float scale;
  };
  // The expected values fit 1080 / width, capped at 1, times 0.75, and times 0.75 once more on
  // tier 0. For 1440 px on tier 1 that is 0.75 * 0.75 = 0.5625; for 2160 px on tier 0 it is 0.5 *
  // 0.75 * 0.75 = 0.28125. At 720 px the cap applies, so a narrow screen is not scaled up.
  for (const Case& c : {Case{1440, 1, 0.5625f}, Case{720, 1, 0.75f}, Case{720, 0, 0.5625f}, Case{1080, 2, 0.75f},
                        Case{2160, 0, 0.28125f}}) {
    SCOPED_TRACE(std::to_string(c.width) + " px tier " + std::to_string(c.tier));
    engine::Screen::SetResolution(c.width, 1920);
    Gm()->SetUrpAsset(c.tier);
    EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), c.tier);
    EXPECT_FLOAT_EQ(Gm()->adaptiveUrpAssets[c.tier]->renderScale, c.scale);
    EXPECT_EQ(engine::QualitySettings::renderPipeline(), Gm()->adaptiveUrpAssets[c.tier]);
  }
}

TEST_F(GameFlowTest, HeadlessScreenWithoutWidthUsesRatioOne) {
  // With a width of 0 there is nothing to divide by; the ratio counts as 1 and only the 0.75
  // remains.
  engine::Settings::Set("screen.width", 0);
  auto asset = std::make_shared<engine::RenderPipelineAsset>();
  GameManager::ApplyUrpAsset(asset, 1.f);
  EXPECT_FLOAT_EQ(asset->renderScale, 0.75f);
  EXPECT_EQ(engine::GraphicsSettings::renderPipelineAsset(), asset);
}

TEST_F(GameFlowTest, CorruptSavedTierIsChosenAgain) {
  // There are tiers 0 to 2 only, so 7 cannot index the asset list. 4000 MB on Vulkan lies in the
  // middle band, which makes the new choice tier 1.
  SaveSystem::SetAdaptiveUrpAssetChoice(7);
  engine::Settings::Set("system.memoryMB", 4000);
  engine::Settings::Set("system.graphicsApi", "Vulkan");
  ASSERT_TRUE(Boot());
  EXPECT_EQ(SaveSystem::AdaptiveUrpAssetChoice(), 1);
}

// ---- boot ----

TEST_F(GameFlowTest, BootLoadsTheSceneOfTheSavedLevel) {
  // Three levels share a scene, counted from scene 1: 5 / 3 = 1, plus 1 gives scene 2.
  SaveSystem::SetLevel(5);
  ASSERT_TRUE(Boot());
  EXPECT_EQ(SceneManager::ActiveIndex(), 2);
  EXPECT_EQ(Gm()->gameState, GameStateMods::Menu);
  EXPECT_EQ(Journal::Count("game-analytics", "initialize"), 1);
  EXPECT_EQ(Journal::Count("publisher", "initialize"), 1);
}

TEST_F(GameFlowTest, BootWaitsForTheSdkAndTheFontsThenThreeFrames) {
  engine::Settings::Set("platform.publisher.readyAfterFrames", -1);  // ready only when told
  SceneManager::LoadScene(0);
  world.Step(30);
  EXPECT_EQ(SceneManager::ActiveIndex(), 0);
  // The tier is chosen after the waits, so the missing key shows that start-up is still held up.
  // The checks below use the same sign.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("UrpChoice"));
  platform::local::Publisher().BecomeReady();
  world.Step(2);
  ASSERT_TRUE(platform::Publisher().IsReady());
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("UrpChoice"));
  // Two frames after the publisher was told to be ready the key is still absent, three more and it
  // is there; together they pin the delay.
  world.Step(3);
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("UrpChoice"));
}

TEST_F(GameFlowTest, BootWaitsForTheFontFlag) {
  // A boot scene without the font manager: nothing raises the flag.
  SceneManager::RegisterScene(0, "Boot", [](engine::Scene) {
    auto* go = engine::GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    // One asset for each tier, because start-up picks one by index as soon as the flag lets it
    // through.
    for (int i = 0; i < 3; ++i) gm->adaptiveUrpAssets.push_back(std::make_shared<engine::RenderPipelineAsset>());
  });
  // The flag is static, so a true left from an earlier boot would let this one pass. It is lowered
  // again at the end for the same reason.
  FontManagerBuiltIn::IsInitialized = false;
  SceneManager::LoadScene(0);
  world.Step(60);
  EXPECT_TRUE(platform::Publisher().IsReady());
  EXPECT_EQ(SceneManager::ActiveIndex(), 0);
  FontManagerBuiltIn::IsInitialized = true;
  EXPECT_TRUE(world.StepUntil([] { return SceneManager::ActiveIndex() == 1; }, 10));
  FontManagerBuiltIn::IsInitialized = false;
}

TEST_F(GameFlowTest, GameManagerIsKeptAndASecondCopyDestroysItselfQuietly) {
  ASSERT_TRUE(Boot());
  engine::Ref<GameManager> first = Gm();
  SceneManager::LoadScene(0);  // a second boot scene brings a second game manager
  // Enough frames for the second copy to remove itself, and for any start-up it began by mistake
  // to show in the journal counts.
  world.Step(30);
  EXPECT_EQ(Gm(), first.get());
  EXPECT_EQ(engine::FindObjectsOfType<GameManager>().size(), 1u);
  EXPECT_EQ(Journal::Count("game-analytics", "initialize"), 1);
  EXPECT_EQ(Journal::Count("publisher", "initialize"), 1);
  // The kept game manager's one subscription, the kept ad framework's
  // mid-level timer switch, the kept gate report, the kept achievement
  // driver and the five first tiers that watch level ends (finish time,
  // blocks on the podium, block total, blocks in time, theme); the second
  // boot scene adds none of them again.
  EXPECT_EQ(Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Count(), 3u + 1u + 5u);
  // The kept copy's start-up does not run again, so the second boot scene stays.
  EXPECT_EQ(SceneManager::ActiveIndex(), 0);
}

TEST_F(GameFlowTest, QuitClearsTheSnowRaceFlags) {
  ASSERT_TRUE(Boot());
  PlayerPrefs::SetInt("SnowRaceAB", 1);
  PlayerPrefs::SetInt("SnowThemeActive", 1);
  engine::Application::SendQuit();
  // The default of -1 tells a flag that was written as 0 from a key that was merely deleted.
  EXPECT_EQ(PlayerPrefs::GetInt("SnowRaceAB", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("SnowThemeActive", -1), 0);
}

// ---- day one ----

struct DayOneTest : GameFlowTest {
  // Set here and not in SetUp because BootAt restarts the engine, which drops the settings;
  // Configure runs again after each restart.
  void Configure() override {
    GameFlowTest::Configure();
    engine::Settings::Set("platform.publisher.chinaBuild", true);
  }
  // The fixed time is global to the process and would otherwise carry over into later tests.
  void TearDown() override { engine::WallClock::UseSystem(); }
  static engine::WallClock::time_point T0() {
    using namespace std::chrono;
    // Month, day, hour, minute and second all differ, so swapped fields show up, and all have one
    // digit, so the stored text must be padded with zeros.
    return sys_days{year{2024} / 3 / 5} + hours{7} + minutes{8} + seconds{9};
  }
  // The offset counts from T0, not from the previous boot, so 23, 30 and 40 hours are all ages of
  // the same install.
  void BootAt(std::chrono::hours after) {
    Restart();
    engine::WallClock::Set(T0() + after);
    ASSERT_TRUE(Boot());
  }
};

TEST_F(DayOneTest, FirstStartStoresTheTimeInTheFixedFormat) {
  engine::WallClock::Set(T0());
  ASSERT_TRUE(Boot());
  EXPECT_EQ(PlayerPrefs::GetInt("FirstInstall"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("Day1StartTime"), "03/05/2024 07:08:09");
  EXPECT_EQ(PlayerPrefs::GetInt("Day1Player"), 0);
}

TEST_F(DayOneTest, ReturnAfterOneWholeDaySendsTheEventOnce) {
  engine::WallClock::Set(T0());
  ASSERT_TRUE(Boot());
  // Whole days count: 23 hours is none, so nothing is sent and the player stays unmarked. 30 hours
  // is one, which sends the event and sets the mark. 40 hours is still one, but the mark now holds
  // the event back; the journal is new after each restart, hence a count of 0 there.
  BootAt(std::chrono::hours{23});
  EXPECT_EQ(Journal::Count("attribution", "event"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Day1Player"), 0);
  BootAt(std::chrono::hours{30});
  ASSERT_EQ(Journal::Count("attribution", "event"), 1);
  EXPECT_NE(Journal::Find("attribution", "event",
                          {{"name", "af_app_open_d1"},
                           {"params", {{"af_param_1", "03/05/2024 07:08:09"}, {"af_param_2", "03/06/2024 13:08:09"}}}}),
            nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("Day1Player"), 1);
  BootAt(std::chrono::hours{40});
  EXPECT_EQ(Journal::Count("attribution", "event"), 0);
}

TEST_F(DayOneTest, FirstReturnAfterTwoDaysOnlyMarksThePlayer) {
  engine::WallClock::Set(T0());
  ASSERT_TRUE(Boot());
  // 50 hours is two whole days, so the day-one return was missed. The player is marked all the
  // same, without an event.
  BootAt(std::chrono::hours{50});
  EXPECT_EQ(Journal::Count("attribution", "event"), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("Day1Player"), 1);
}

TEST_F(DayOneTest, UnreadableStartTimeChangesNothing) {
  // Among these are a different field order, a month 13, an hour without its leading zero and an
  // hour 24. Parsing has to be strict about both the layout and the ranges.
  for (const char* bad : {"", "2024-03-05 07:08:09", "13/05/2024 07:08:09", "03/05/2024 7:08:09", "03/05/2024 24:00:00"}) {
    SCOPED_TRACE(bad);
    // Marks the install as already recorded; otherwise the boot would count as a first start and
    // write a fresh time over the bad one.
    PlayerPrefs::SetInt("FirstInstall", 1);
    PlayerPrefs::SetString("Day1StartTime", bad);
    BootAt(std::chrono::hours{30});
    EXPECT_EQ(Journal::Count("attribution", "event"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("Day1Player"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("Day1StartTime"), bad);
  }
}

TEST_F(GameFlowTest, WithoutTheChinaBuildNoDayOneKeysAreWritten) {
  ASSERT_TRUE(Boot());
  EXPECT_FALSE(PlayerPrefs::HasKey("FirstInstall"));
  EXPECT_FALSE(PlayerPrefs::HasKey("Day1StartTime"));
}

// ---- play ----

TEST_F(GameFlowTest, StartGameSendsLevelStartOncePerSceneAndRaisesPlayableEveryTime) {
  SaveSystem::SetLevel(4);
  ASSERT_TRUE(Boot());
  int playable = 0;
  GameManager::Playable.Add([&] { ++playable; });
  GameManager::StartGame();
  GameManager::StartGame();
  EXPECT_EQ(playable, 2);
  EXPECT_EQ(Gm()->gameState, GameStateMods::InGame);
  EXPECT_TRUE(PlayerGAHandler::playable);
  EXPECT_EQ(Journal::Count("game-analytics", "progression"), 1);
  // Saved levels count from 0 and reported ones from 1, so saved level 4 goes out as 5.
  EXPECT_NE(Journal::Find("game-analytics", "progression", {{"status", "Start"}, {"progression01", "5"}}), nullptr);
  EXPECT_NE(Journal::Find("publisher", "level-started", {{"level", 5}}), nullptr);
  EXPECT_EQ(Journal::Count("publisher", "level-started"), 1);

  // Reloading the scene lifts the once-per-scene limit: the next start is reported again, taking
  // both counts from 1 to 2.
  GameManager::Restart();
  world.Step();
  EXPECT_EQ(Gm()->gameState, GameStateMods::Menu);
  GameManager::StartGame();
  EXPECT_EQ(Journal::Count("game-analytics", "progression"), 2);
  EXPECT_EQ(Journal::Count("publisher", "level-started"), 2);
}

TEST_F(GameFlowTest, NamedScenesSendNoLevelStart) {
  ASSERT_TRUE(Boot());
  for (const char* scene : {"BonusScene", "IdleArcadeStage"}) {
    SCOPED_TRACE(scene);
    Kvh::SceneManagement::LevelLoader::LoadLevel(std::string(scene));
    world.Step();
    ASSERT_EQ(SceneManager::GetActiveScene().name(), scene);
    int playable = 0;
    auto token = GameManager::Playable.Add([&] { ++playable; });
    GameManager::StartGame();
    // The handler refers to a counter that lives for one pass of the loop, so it must be gone
    // before the next pass raises the event.
    GameManager::Playable.Remove(token);
    EXPECT_EQ(playable, 1);
    EXPECT_EQ(Journal::Count("publisher", "level-started"), 0);
    EXPECT_EQ(Journal::Count("game-analytics", "progression"), 0);
  }
}

TEST_F(GameFlowTest, LoadNextSceneFollowsTheLevelAndTheSnowRollingTable) {
  struct Case {
    int level, snowRolling, snowTheme, rolling, scene;
  };
  // With snowRolling 0 the level alone decides, three levels to a scene and starting over after
  // 27: level 26 gives 26 / 3 + 1 = 9, level 27 gives 1 again. With 1 or 3 the theme and rolling
  // progress can override it: level 5 alone means scene 2, but snowRolling 3 with theme 4 leads to
  // 7. Themes 11 and -1 both end at scene 9. The row with snowRolling 2 stays on the level's scene
  // despite its theme and progress.
  for (const Case& c : {Case{0, 0, 0, 0, 1}, Case{26, 0, 5, 0, 9}, Case{27, 0, 0, 0, 1}, Case{5, 0, 0, 0, 2},
                        Case{0, 1, 0, 12, 6}, Case{0, 1, 3, 9, 2}, Case{0, 1, 0, 0, 1}, Case{5, 3, 0, 4, 2},
                        Case{5, 3, 4, 0, 7}, Case{0, 3, 11, 0, 9}, Case{0, 3, -1, 0, 9}, Case{0, 2, 4, 4, 1},
                        Case{3, 3, 10, 0, 6}}) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " snowRolling " + std::to_string(c.snowRolling) +
                 " theme " + std::to_string(c.snowTheme) + " rolling " + std::to_string(c.rolling));
    SaveSystem::SetLevel(c.level);
    platform::local::Publisher().SetRemoteValue("snowRolling_ab", c.snowRolling);
    PlayerPrefs::SetInt("SnowTheme", c.snowTheme);
    PlayerPrefs::SetInt("RollingProgress", c.rolling);
    // A target is set so that the handler can tell whether it was already cleared when the event
    // came. Listeners thus never see the old target during a level change.
    GameManager::TargetLevelIndex = 3;
    bool targetClearedFirst = false;
    auto token = GameManager::OnBeforeNewLevel.Add([&] { targetClearedFirst = !GameManager::TargetLevelIndex; });
    GameManager::LoadNextScene();
    GameManager::OnBeforeNewLevel.Remove(token);
    EXPECT_TRUE(targetClearedFirst);
    world.Step();
    EXPECT_EQ(SceneManager::ActiveIndex(), c.scene);
  }
}

TEST_F(GameFlowTest, SceneChangesRaiseOnBeforeNewLevelFirst) {
  ASSERT_TRUE(Boot());
  int raised = 0;
  GameManager::OnBeforeNewLevel.Add([&] {
    ++raised;
    // Handlers run before the load is even requested, so they still find the old scene in place.
    EXPECT_FALSE(SceneManager::LoadPending());
  });
  GameManager::LoadBonusScene();
  world.Step();
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "BonusScene");
  GameManager::LoadSceneUpToIndex(11);
  world.Step();
  EXPECT_EQ(SceneManager::ActiveIndex(), 11);
  GameManager::Restart();
  world.Step();
  EXPECT_EQ(SceneManager::ActiveIndex(), 11);
  EXPECT_EQ(raised, 3);
}

// ---- level finish ----

TEST_F(GameFlowTest, SnowRaceLevelFinishBookkeeping) {
  struct Case {
    int scene, snowRace;
    bool won;
    int levelAfter;
    bool snowKey, cantSend;
    int snowProgress, snowRaceAfter;
  };
  // Each row starts at level 4. A win with the snow race on takes the saved level back to 3; a
  // loss, or no race, leaves it at 4. Race value 1 in scene 1 also writes the key, blocks the
  // event, counts progress and ends the race, won or lost. Scene 10 does none of that, and race
  // value 2 only blocks the event.
  for (const Case& c : {Case{1, 1, true, 3, true, true, 1, 0}, Case{1, 1, false, 4, true, true, 1, 0},
                        Case{10, 1, true, 3, false, false, 0, 1}, Case{1, 0, true, 4, false, false, 0, 0},
                        Case{1, 2, true, 3, false, true, 0, 2}}) {
    SCOPED_TRACE("scene " + std::to_string(c.scene) + " snowRace " + std::to_string(c.snowRace) +
                 (c.won ? " won" : " lost"));
    // The key and the progress are saved, so a row would otherwise find what the row before it
    // left behind.
    PlayerPrefs::DeleteAll();
    ASSERT_TRUE(Boot());
    Kvh::SceneManagement::LevelLoader::LoadLevel(c.scene);
    world.Step();
    // Set after the level scene is up, so that the finish below works on exactly these values.
    SaveSystem::SetLevel(4);
    PlayerPrefs::SetInt("SnowRaceAB", c.snowRace);
    GameManager::cantSendEvent = false;
    Kvh::Controllers::UI::WinLoseController::OnLevelFinish(c.won);
    EXPECT_EQ(SaveSystem::Level(), c.levelAfter);
    // The number in the key is the level that was played: it is 4 even in the row where the saved
    // level drops to 3.
    EXPECT_EQ(PlayerPrefs::HasKey("SnowABSnow4"), c.snowKey);
    EXPECT_EQ(GameManager::cantSendEvent, c.cantSend);
    EXPECT_EQ(SaveSystem::SnowProgress(), c.snowProgress);
    EXPECT_EQ(SaveSystem::SnowRace(), c.snowRaceAfter);
    Restart();
  }
}

TEST_F(GameFlowTest, LevelFinishRefreshesEndLabelsAndTheRollingTheme) {
  ASSERT_TRUE(Boot());
  SaveSystem::SetLevel(6);
  auto* endLabel = engine::GameObject::Create("end")->AddComponent<LevelValueTest>();
  endLabel->isEnd = true;
  endLabel->gameObject()->SetActive(false);  // inactive ones count too
  auto* startLabel = engine::GameObject::Create("start")->AddComponent<LevelValueTest>();
  auto* loader = engine::GameObject::Create("rolling")->AddComponent<RollingAssetLoader>();
  RollingAssetLoader::Instance = loader;
  platform::local::Publisher().SetRemoteValue("snowRolling_ab", 1);
  PlayerPrefs::SetInt("RollingProgress", 13);
  world.Step();
  // Taken after a frame, once the label has had its chance to fill itself, so a difference later
  // could only come from the level end.
  const std::string startShown = startLabel->LevelNumber;
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish(true);
  // Labels count from 1 too: saved level 6 is shown as 7.
  EXPECT_EQ(endLabel->LevelNumber, "7");
  EXPECT_EQ(startLabel->LevelNumber, startShown) << "the level end refreshes the end labels only";
  EXPECT_EQ(loader->activeIndex, 2);
}

// ---- loading, records, state handler ----

TEST_F(GameFlowTest, LevelLoaderWorksWithAndWithoutGameManagerAndScreenSwitcher) {
  Kvh::SceneManagement::LevelLoader::LoadLevel(3);  // no game manager: no state, no failure
  world.Step();
  EXPECT_EQ(SceneManager::ActiveIndex(), 3);

  ASSERT_TRUE(Boot());
  // Puts the state on InGame, so that a load by name, which keeps it, can be told from a load by
  // index, which sets it back to Menu.
  GameManager::StartGame();
  auto* ui = UIManager::instance.get();
  ASSERT_NE(ui, nullptr) << "the level scene has its screen switcher";
  auto* end = engine::GameObject::Create("end");
  auto* loading = engine::GameObject::Create("loading");
  loading->SetActive(false);
  ui->endCanvas = end;
  ui->loadingCanvas = loading;  // chest and skin canvases absent: skipped
  Kvh::SceneManagement::LevelLoader::LoadLevel(std::string("BonusScene"));
  EXPECT_EQ(Gm()->gameState, GameStateMods::InGame);  // by name: state untouched
  EXPECT_FALSE(end->activeSelf());
  EXPECT_TRUE(loading->activeSelf());
  world.Step();
  Kvh::SceneManagement::LevelLoader::LoadLevel(2);
  EXPECT_EQ(Gm()->gameState, GameStateMods::Menu);
}

TEST_F(GameFlowTest, AddValuesToDataAppendsOrUpdatesTheTargetLevel) {
  ASSERT_TRUE(Boot());
  auto* records = Gm()->GetComponent<PlayerData>();
  ASSERT_NE(records, nullptr);
  GameManager::AddValuesToData(10, 50.f);
  GameManager::AddValuesToData(12, 40.f);
  ASSERT_EQ(records->brickCount.size(), 2u);
  // Points at the first record, so the next call updates it instead of appending. Blocks and time
  // are judged apart: 8 is below 10 and is dropped, while 30 beats 50 and is stored.
  GameManager::TargetLevelIndex = 0;
  GameManager::AddValuesToData(8, 30.f);  // fewer blocks, better time
  EXPECT_EQ(records->brickCount, (std::vector<int>{10, 12}));
  EXPECT_EQ(records->timerCount, (std::vector<float>{30.f, 40.f}));
  GameManager::TargetLevelIndex = 9;  // no such record: logged, nothing changes
  GameManager::AddValuesToData(99, 1.f);
  EXPECT_EQ(records->brickCount.size(), 2u);
}

TEST_F(GameFlowTest, GameStateHandlerWithoutGameManagerPlaysAsBoss) {
  // Starts from the opposite value, so that Boss can only have come from the handler.
  GameStateHandler::GameState = GameState::Normal;
  engine::GameObject::Create("h")->AddComponent<GameStateHandler>();
  EXPECT_EQ(GameStateHandler::GameState, GameState::Boss);
  // Reset because the state is static; with a game manager present after the boot, the second
  // handler has to leave it at Normal.
  GameStateHandler::GameState = GameState::Normal;
  ASSERT_TRUE(Boot());
  engine::GameObject::Create("h2")->AddComponent<GameStateHandler>();
  EXPECT_EQ(GameStateHandler::GameState, GameState::Normal);
}
