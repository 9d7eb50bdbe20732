/*
 * Boots the game and then steers it from level to level. Start launches Load, a routine that waits
 * for the SDK and fonts, settles the render tier, runs the probe and loads the first level scene.
 * After that, static methods start levels and change scenes, raising Playable or OnBeforeNewLevel
 * for their listeners, while OnLevelFinish adjusts the saved progress. The static flag `sent`
 * limits the level-start events to one set per scene load. Choices that must outlast a run go to
 * the preferences.
 */
#include "game/core/GameManager.h"

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/core/WallClock.h"
#include "engine/render/GraphicsSettings.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/Screen.h"
#include "engine/render/SystemInfo.h"
#include "engine/web/WebRequest.h"
#include "game/core/LevelLoader.h"
#include "game/core/PlayerData.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/localization/FontManagerBuiltIn.h"
#include "game/localization/RollingAssetLoader.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/WinLoseController.h"
#include "game/ui/LevelValueTest.h"
#include "platform/Platform.h"

namespace Kvh::Core {
namespace {
using engine::Log;
using engine::PlayerPrefs;
using Save::SavedRange;
using Save::SaveSystem;
using SceneManagement::LevelLoader;

// Behind the static accessors below; the run reset in the header puts both back to false and 0.
bool inGameEvent = false;
int inGameEventLevel = 0;

// Scene chosen by the snow/rolling theme number (0 keeps the level scene).
int SnowRollingScene(int a, int levelScene) {
  // Indexed by theme number: theme 4 gives scene 7. Entry 0 is never read, because 0 returns the
  // level scene first; numbers outside 0 to 10, negative ones included, give scene 9.
  static constexpr int kScenes[] = {0, 6, 1, 3, 7, 3, 9, 4, 4, 2, 6};
  if (a == 0) return levelScene;
  if (a >= 1 && a <= 10) return kScenes[a];
  return 9;
}

// Day-one dates: "MM/dd/yyyy HH:mm:ss" in UTC, whatever the process locale.
std::string FormatDayOneDate(engine::WallClock::time_point t) {
  using namespace std::chrono;
  // floor rounds towards the past, so the time of day left after taking off the day is never
  // negative.
  const auto secs = floor<seconds>(t);
  const auto day = floor<days>(secs);
  const year_month_day ymd{day};
  const hh_mm_ss hms{secs - day};
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d", static_cast<unsigned>(ymd.month()),
                static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()), static_cast<int>(hms.hours().count()),
                static_cast<int>(hms.minutes().count()), static_cast<int>(hms.seconds().count()));
  return buf;
}

std::optional<engine::WallClock::time_point> ParseDayOneDate(const std::string& text) {
  using namespace std::chrono;
  // A 0 in the shape stands for any digit; other characters must match exactly. The size test
  // takes off the terminating null, so the text must be 19 characters long.
  static constexpr char kShape[] = "00/00/0000 00:00:00";
  if (text.size() != sizeof kShape - 1) return std::nullopt;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (kShape[i] == '0' ? !digit : text[i] != kShape[i]) return std::nullopt;
  }
  auto num = [&](size_t at, size_t len) {
    int v = 0;
    for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
    return v;
  };
  // The fixed shape lets each number be read by position: month at 0, day at 3, year at 6. Digits
  // were checked above, so num needs no check of its own.
  const year_month_day ymd{year{num(6, 4)}, month{static_cast<unsigned>(num(0, 2))},
                           day{static_cast<unsigned>(num(3, 2))}};
  const int h = num(11, 2), m = num(14, 2), s = num(17, 2);
  // The shape alone admits values such as 02/30 or 25:00:00; they are refused here.
  if (!ymd.ok() || h > 23 || m > 59 || s > 59) return std::nullopt;
  return sys_days{ymd} + hours{h} + minutes{m} + seconds{s};
}
}  // namespace

bool GameManager::IsInGameEvent() { return inGameEvent; }
void GameManager::SetIsInGameEvent(bool v) { inGameEvent = v; }
int GameManager::InGameEventLevel() { return inGameEventLevel; }
void GameManager::SetInGameEventLevel(int v) { inGameEventLevel = v; }

int GameManager::killSwitch() { return SavedRange::Int("KillSwitch", -1, SavedRange::kProbeResult); }
void GameManager::SetKillSwitch(int v) { PlayerPrefs::SetInt("KillSwitch", v); }

int GameManager::LevelScene(int level) { return SaveSystem::ThemeOf(level) + 1; }

int GameManager::ChooseTier(int systemMemoryMB, bool openGlEs3) {
  // OpenGL ES 3 outweighs memory: 8000 MB with it is still tier 0, without it tier 2.
  if (systemMemoryMB <= 3000 || openGlEs3) return 0;
  if (systemMemoryMB <= 5499) return 1;
  return 2;
}

// ---- creation, first run, end ----

void GameManager::Awake() {
  // A second manager destroys itself and returns before it can replace Instance, initialise
  // analytics or subscribe to scene loads.
  if (Instance && Instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  Instance = this;
  platform::GameAnalytics().Initialize();
  engine::SceneManager::sceneLoaded.Add(this, &GameManager::RestorePurchases);
}

void GameManager::Start() {
  // Keeps a duplicate from running the boot a second time.
  if (Instance.get() != this) return;
  platform::Publisher().Initialize();
  StartRoutine(Load());
  Controllers::UI::WinLoseController::OnLevelFinish.Add(this, &GameManager::OnLevelFinish);
}

void GameManager::OnDestroy() {
  engine::SceneManager::sceneLoaded.Remove(this, &GameManager::RestorePurchases);
}

void GameManager::OnApplicationQuit() {
  // Clears both snow preferences so that they do not carry over into the next run.
  PlayerPrefs::SetInt("SnowRaceAB", 0);
  PlayerPrefs::SetInt("SnowThemeActive", 0);
}

// Touches no purchases: each loaded scene clears `sent`, which lets StartGame send the level-start
// events again.
void GameManager::RestorePurchases(engine::Scene, engine::LoadSceneMode) { sent = false; }

// ---- start-up ----

engine::Routine GameManager::Load() {
  Log::Info("Boot: waiting for the publisher SDK and the fonts");
  // The boot goes no further until both conditions hold; no time-out is given here.
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady() && FontManagerBuiltIn::IsInitialized; });
  Log::Info("Boot: publisher SDK ready, fonts initialised");
  for (int i = 0; i < 3; ++i) co_await engine::NextFrame();

  // A saved tier from 0 to 2 wins over the hardware check. Any other value means none is chosen
  // yet; SetUrpAsset then saves the detected tier, so later starts take the first branch.
  const int saved = SaveSystem::AdaptiveUrpAssetChoice();
  if (saved >= 0 && saved <= 2) {
    SetUrpAsset(saved);
  } else {
    const int memory = engine::SystemInfo::systemMemorySize();
    const bool gles3 = engine::SystemInfo::graphicsDeviceType() == engine::GraphicsDeviceType::OpenGLES3;
    const int tier = ChooseTier(memory, gles3);
    Log::Info("Boot: render tier " + std::to_string(tier) + " chosen for " + std::to_string(memory) + " MB on " +
              engine::SystemInfo::GraphicsDeviceTypeName(engine::SystemInfo::graphicsDeviceType()));
    SetUrpAsset(tier);
  }

  // Awaited to its end, so with a URL set the first level scene loads only after the full probe
  // time-out.
  co_await Probe();

  OnVantorelReadyEvent();

  if (platform::Publisher().Settings().iosChinaBuildEnabled) DayOneAttribution();
}

engine::Routine GameManager::Probe() {
  const std::string url = engine::Settings::GetString("probe.url", "http://probe.fennoclide.invalid/");
  float timeout = engine::Settings::GetFloat("probe.timeoutSeconds", 5.f);
  // Written as a negation so that NaN falls back to 5 s along with zero and negative values.
  if (!(timeout > 0.f)) timeout = 5.f;
  bool ok = false;
  if (url.empty()) {
    Log::Info("Boot: no reachability probe configured (counts as failure)");
  } else {
    Log::Info("Boot: reachability probe to " + url);
    auto request = engine::WebRequest::Get(url, timeout);
    // The boot goes on after the time-out's span of frame time, however soon
    // the answer came, so the first level loads on the same frame whatever
    // the network or the machine's load; the probe then has what it has.
    co_await engine::WaitRealtime(timeout);
    request->Settle();
    ok = request->result() == engine::WebResult::Success;
    Log::Info(std::string("Boot: reachability probe ") + (ok ? "succeeded" : "failed: " + request->error()));
  }
  // Only the first outcome is kept: once 0 or 1 is stored, later probes leave it alone. An empty
  // URL stores 0.
  if (killSwitch() == -1) SetKillSwitch(ok ? 1 : 0);
}

void GameManager::SetUrpAsset(int tier) {
  SaveSystem::SetAdaptiveUrpAssetChoice(tier);
  ApplyTier(tier);
}

void GameManager::ApplyTier(int tier) {
  // Set before the asset is looked up, so a tier without an asset still gets its frame rate.
  engine::Application::SetTargetFrameRate(tier == 2 ? 60 : 30);
  const float mul = tier == 0 ? 0.75f : 1.f;
  std::shared_ptr<engine::RenderPipelineAsset> asset;
  // A tier outside the list leaves `asset` null and ends in the same error as an empty slot.
  if (tier >= 0 && tier < static_cast<int>(adaptiveUrpAssets.size())) asset = adaptiveUrpAssets[tier];
  if (!asset) {
    Log::Error("GameManager: no render pipeline asset for render tier " + std::to_string(tier));
    return;
  }
  ApplyUrpAsset(asset, mul);
  Log::Info("Boot: render tier " + std::to_string(tier) + " applied, render scale " +
            engine::Invariant::Format(asset->renderScale, 4) + ", " + std::to_string(engine::Application::targetFrameRate()) +
            " fps");
}

void GameManager::ApplyUrpAsset(const std::shared_ptr<engine::RenderPipelineAsset>& asset, float renderScaleMul) {
  if (!asset) return;
  const int width = engine::Screen::width();
  const float ratio = width > 0 ? std::min(1080.f / static_cast<float>(width), 1.f) : 1.f;
  // A 1440 pixel wide screen on tier 0 gives 0.75 * 0.75 * 0.75 = 0.421875; one of 1080 or less on
  // tier 1 or 2 gives 0.75.
  asset->renderScale = ratio * renderScaleMul * 0.75f;
  engine::GraphicsSettings::SetRenderPipelineAsset(asset);
  engine::QualitySettings::SetRenderPipeline(asset);
}

void GameManager::OnVantorelReadyEvent() {
  // Scene 0 is the boot scene; when another scene is already active, it is left in place.
  if (engine::SceneManager::ActiveIndex() != 0) return;
  const int scene = LevelScene(SaveSystem::Level());
  Log::Info("Boot: loading scene " + std::to_string(scene) + " for level " + std::to_string(SaveSystem::Level() + 1));
  LevelLoader::LoadLevel(scene);
}

void GameManager::DayOneAttribution() {
  const auto now = engine::WallClock::UtcNow();
  // The first run only records its date; the day count starts from there on later runs.
  if (!SavedRange::Flag("FirstInstall")) {
    PlayerPrefs::SetInt("FirstInstall", 1);
    PlayerPrefs::SetString("Day1StartTime", FormatDayOneDate(now));
    return;
  }
  // Set once the question is settled, whether the event was sent or its day was missed, so the
  // event goes out at most once.
  if (SavedRange::Flag("Day1Player")) return;
  const std::string stored = SavedRange::String("Day1StartTime");
  const auto start = ParseDayOneDate(stored);
  if (!start) {
    Log::Warning("GameManager: Day1StartTime '" + stored + "' is not a date");
    return;
  }
  // Counts full 24-hour spans, not calendar dates: 23 hours give 0 and 47 hours give 1. With 0
  // nothing is stored, so a later start tries again; from 2 on, the chance is closed without an
  // event.
  const auto wholeDays = std::chrono::duration_cast<std::chrono::days>(now - *start).count();
  if (wholeDays == 1) {
    PlayerPrefs::SetInt("Day1Player", 1);
    platform::Attribution().SendEvent(
        "af_app_open_d1", {{"af_param_1", FormatDayOneDate(*start)}, {"af_param_2", FormatDayOneDate(now)}});
  } else if (wholeDays >= 2) {
    PlayerPrefs::SetInt("Day1Player", 1);
  }
}

// ---- play ----

void GameManager::StartGame() {
  const std::string scene = engine::SceneManager::GetActiveScene().name();
  // The bonus and idle scenes report no level start, and `sent` stops a second report within one
  // scene. The steps below run in either case.
  if (scene != "BonusScene" && scene != "IdleArcadeStage" && !sent) {
    sent = true;
    // Saved levels count from 0, reported ones from 1.
    const int shown = SaveSystem::Level() + 1;
    platform::GameAnalytics().NewProgressionEvent(platform::ProgressionStatus::Start, std::to_string(shown));
    platform::Publisher().LevelStarted(shown);
  }
  // Changed before Playable is raised, so its listeners already find the state InGame.
  if (Instance) Instance->gameState = GameStateMods::InGame;
  Playable();
  PlayerGAHandler::playable = true;
}

void GameManager::LoadNextScene() {
  TargetLevelIndex.reset();
  // Raised before the saved level is read, so a listener that changes the save still affects the
  // scene chosen below.
  OnBeforeNewLevel();
  int scene = LevelScene(SaveSystem::Level());
  const int snowRolling = SaveSystem::SnowRolling();
  int a = SavedRange::Int("SnowTheme", 0, SavedRange::kAny);
  // Mode 1 takes the theme from the rolling progress instead of "SnowTheme", wrapped to 0 to 10:
  // progress 26 gives theme 4 and so scene 7. Modes other than 1 and 3 ignore the theme.
  if (snowRolling == 1) a = SavedRange::Int("RollingProgress", 0, SavedRange::kCount) % 11;
  if (snowRolling == 1 || snowRolling == 3) scene = SnowRollingScene(a, scene);
  LevelLoader::LoadLevel(scene);
}

void GameManager::Restart() {
  // Unlike LoadNextScene, this keeps TargetLevelIndex, so a replayed target level stays the
  // target.
  OnBeforeNewLevel();
  LevelLoader::LoadLevel(engine::SceneManager::ActiveIndex());
}

void GameManager::LoadBonusScene() {
  OnBeforeNewLevel();
  LevelLoader::LoadLevel(std::string("BonusScene"));
}

void GameManager::LoadSceneUpToIndex(int index) {
  OnBeforeNewLevel();
  LevelLoader::LoadLevel(index);
}

void GameManager::AddValuesToData(int blockCount, float timeData) {
  // The records are a component on the manager's own object; without a manager or that component
  // the result is logged and dropped.
  PlayerData* records = Instance ? Instance->GetComponent<PlayerData>() : nullptr;
  if (!records) {
    Log::Error("GameManager: no play records to add the level to");
    return;
  }
  // With a target level its existing record is updated; otherwise a new one is added.
  if (TargetLevelIndex)
    records->UpdateData(*TargetLevelIndex, blockCount, timeData);
  else
    records->AddNewData(blockCount, timeData);
}

void GameManager::OnLevelFinish(bool won) {
  const auto labels = engine::FindObjectsOfType<LevelValueTest>(true);
  const int buildIndex = engine::SceneManager::ActiveIndex();
  if (SaveSystem::SnowRolling() == 1 && RollingAssetLoader::Instance)
    RollingAssetLoader::Instance->UpdateAssets(SavedRange::Int("RollingProgress", 0, SavedRange::kCount) % 11);
  // The end labels are refreshed before the race code below changes the saved level.
  for (LevelValueTest* label : labels)
    if (label->isEnd) label->UpdateEndLvlText();
  const int snowRace = SaveSystem::SnowRace();
  if (snowRace != 0) {
    if (buildIndex != 10) cantSendEvent = true;
    // A won race takes one off the saved level; the sum below adds it back for the key.
    if (won) SaveSystem::SetLevel(SaveSystem::Level() - 1);
  }
  if (buildIndex != 10 && snowRace == 1) {
    // Names the level as it was saved on entry, won or lost: from 8, a win has stored 7 and gives
    // 7 + 1, a loss gives 8 + 0.
    const int n = SaveSystem::Level() + (won ? 1 : 0);
    PlayerPrefs::SetInt("SnowABSnow" + std::to_string(n), 1);
    SaveSystem::SetSnowProgress(SavedRange::Add(SaveSystem::SnowProgress(), 1, SavedRange::kCount));
    // Ends the race only after its result is recorded; the tests above use the copy in `snowRace`.
    SaveSystem::SetSnowRace(0);
  }
}

}  // namespace Kvh::Core

