#pragma once
// The game booted to its first level scene in a snow variant, with the
// rolling-theme loader, theme panels and offers its level scenes carry.
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/localization/RollingAssetLoader.h"
#include "game/results/SnowThemePannel.h"
#include "game/results/StartSnowPanel.h"
#include "tests/game/results/LevelSceneRunners.h"

struct SnowTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  int sceneLoads = 0;
  engine::EventToken loads;

  void TearDown() override { engine::SceneManager::sceneLoaded.Remove(loads); }

  // The experiments' values as the remote configuration gives them.
  static void Variant(int rolling, int retest = 0) {
    engine::Settings::Set("platform.publisher.remote.snowRolling_ab", rolling);
    engine::Settings::Set("platform.publisher.remote.snowRetest_ab", retest);
  }

  // Boots to the first level, then (for a saved level above 0) reloads the
  // scene of that level; the loader has its pictures by then.
  void Boot(int rolling, int retest = 0, int level = 0) {
    Variant(rolling, retest);
    ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world));
    if (level > 0) {
      Kvh::Save::SaveSystem::SetLevel(level);
      ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
    }
    world.StepSeconds(0.5f);
    CountLoads();
  }
  void CountLoads() {
    engine::SceneManager::sceneLoaded.Remove(loads);
    loads = engine::SceneManager::sceneLoaded.Add([this](engine::Scene, engine::LoadSceneMode) { ++sceneLoads; });
  }

  static RollingAssetLoader* Loader() { return RollingAssetLoader::Instance.get(); }

  // The start screen's theme choice, opened as its button does.
  static SnowThemePannel* OpenStartThemes() {
    auto* start = engine::FindObjectOfType<StartSnowPanel>();
    if (!start || !start->panel) return nullptr;
    start->OpenPanel();
    return start->panel->GetComponent<SnowThemePannel>();
  }

  // Waits for the rewarded video the local ad service plays to its end.
  void WatchVideo() { world.StepSeconds(3.f); }
};
