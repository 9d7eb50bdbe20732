#pragma once
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"

// A fresh engine with the game's scenes registered, booted on demand. The
// probe is off unless a test points it somewhere.
struct GameFlowTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  void SetUp() override {
    content::RegisterAll();
    Configure();
  }
  // Settings reset with every engine start.
  virtual void Configure() { engine::Settings::Set("probe.url", ""); }
  // A game restart: the new run registers the content again, as the game does.
  void Restart() {
    world.Restart();
    content::RegisterAll();
    Configure();
  }
  // Loads the boot scene and steps until it has moved on to a level scene.
  bool Boot(int maxFrames = 600) {
    engine::SceneManager::LoadScene(0);
    world.Step();
    return world.StepUntil([] { return engine::SceneManager::ActiveIndex() != 0; }, maxFrames);
  }
  static Kvh::Core::GameManager* Gm() { return Kvh::Core::GameManager::Instance.get(); }
};
