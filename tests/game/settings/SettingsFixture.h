#pragma once
#include <gtest/gtest.h>

#include <string>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/ui/SettingsCanvas.h"
#include "game/ui/UIStart.h"

// The real boot scene, then the first level scene with its settings screen.
struct SettingsFixture : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  void SetUp() override { Prepare(); }
  // Settings of the run; a restart drops them, so each boot sets them again.
  virtual void RunSettings() {}
  void Prepare() {
    content::RegisterAll();
    engine::Settings::Set("probe.timeoutSeconds", 0.5f);
    RunSettings();
  }
  void Boot() {
    engine::SceneManager::LoadScene(0);
    ASSERT_TRUE(world.StepUntil(
        [] { return engine::SceneManager::ActiveIndex() > 0 && !engine::SceneManager::LoadPending(); }, 3000));
    world.Step(2);
  }
  void Restart() {
    world.Restart();
    Prepare();
    Boot();
  }
  static UIManager& Ui() { return *UIManager::instance; }
  static SettingsCanvas* Screen() {
    return UIManager::instance && UIManager::instance->settingsCanvas
               ? UIManager::instance->settingsCanvas->GetComponent<SettingsCanvas>()
               : nullptr;
  }
  void Open() {
    Ui().SettingsCanvasToggle(true);
    world.Step();
  }
  // A control of the settings screen, by its path under the screen.
  static engine::Button* Control(const std::string& path) {
    auto* t = UIManager::instance->settingsCanvas->transform()->Find(path);
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
  }
  void Press(const std::string& path) {
    auto* b = Control(path);
    ASSERT_NE(b, nullptr) << path;
    b->Click();
    world.Step();
  }
  // The start tap, until the race runs.
  void StartRace() {
    auto* start = engine::FindObjectOfType<UIStart>();
    ASSERT_NE(start, nullptr);
    start->ActivateCounter();
    ASSERT_TRUE(world.StepUntil([] { return UIManager::instance && UIManager::instance->gameStart; }, 3000));
    world.Step(2);
  }
};
