#pragma once
// The game booted to its first level scene, with the castle area that the
// end stage and the castle map place.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/scenes/CastleScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/testing/World.h"
#include "game/results/castle/CastleComplateChacker.h"
#include "game/results/castle/CastleSpawner.h"
#include "game/results/castle/CastleThemeSpawner.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/ui/UnlockableObjectBase.h"
#include "tests/game/results/LevelSceneRunners.h"

struct CastleWorldsTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 3, .contentDir = content::ContentDir()}};
  engine::GameObject* area = nullptr;

  void SetUp() override { ASSERT_NO_FATAL_FAILURE(level_scene::BootToFirstLevel(world)); }

  static void Select(int skin) {
    Kvh::Unlockables::UnlockableObjectBase::SetSelectedIndex(Kvh::Unlockables::UnlockableType::Collectible, skin);
  }
  // The castle area as the end stage places it, settled.
  void PlaceArea() {
    area = engine::Instantiate(engine::Template::Find(content::scenes::kCastleAreaTemplate));
    ASSERT_NE(area, nullptr);
    world.Step(3);
  }
  CastleSpawner* Spawner() const { return area->GetComponentInChildren<CastleSpawner>(true); }
  CastleThemeSpawner* ThemeSpawner() const { return area->GetComponentInChildren<CastleThemeSpawner>(true); }
  // The castles standing under the area, in spawn order.
  std::vector<EndStageCastleActivator*> Castles() const {
    std::vector<EndStageCastleActivator*> out;
    for (auto* c : area->GetComponentsInChildren<EndStageCastleActivator>(true))
      if (!c->gameObject()->IsDestroyPending()) out.push_back(c);
    return out;
  }
  // The root name a template's copy carries.
  static std::string TemplateRootName(const std::string& path) {
    auto* probe = engine::Instantiate(engine::Template::Find(path));
    if (!probe) return "";
    std::string name = probe->name();
    engine::DestroyImmediate(probe);
    return name;
  }
};
