#pragma once
#include <string>

#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Settings.h"
#include "engine/localization/Localization.h"
#include "engine/testing/World.h"

// The game's content with the probe off; boots to the first level scene on
// demand. The language is chosen as the settings screen does: by locale.
struct TextsTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};

  void SetUp() override {
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
  }
  bool Boot(int maxFrames = 600) {
    engine::SceneManager::LoadScene(0);
    world.Step();
    return world.StepUntil([] { return engine::SceneManager::ActiveIndex() != 0; }, maxFrames);
  }
  // Loads scene `index` and steps until it is up.
  bool LoadScene(int index) {
    auto op = engine::SceneManager::LoadSceneAsync(index);
    return op && world.StepUntil([&] { return op->isDone(); }, 10);
  }
  static void Select(const std::string& code) { ASSERT_TRUE(engine::Localization::SetSelectedLocale(code)) << code; }
};
