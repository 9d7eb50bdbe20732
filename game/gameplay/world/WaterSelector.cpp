/*
 * Awake picks one backdrop for a scene with open water and does nothing in the others. An unthemed
 * snow race gets a snow sky or the frozen lake and stops there; otherwise the sea is placed, and
 * the volcano scene then repaints part of it.
 */
#include "game/gameplay/world/WaterSelector.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/gameplay/world/SkyboxMaterial.h"

using Kvh::Save::SaveSystem;

bool WaterSelector::SceneHasWater(int buildIndex) {
  switch (buildIndex) {
    case 1: case 2: case 4: case 5: case 9: case 10: return true;
    default: return false;
  }
}

void WaterSelector::Awake() {
  const int scene = engine::SceneManager::ActiveIndex();
  if (!SceneHasWater(scene)) return;
  const engine::Template sea = engine::Template::Find(kSea);
  const int rolling = SaveSystem::SnowRolling();
  // The opposite of SnowThemeRemover::Kept: rolling 1 with theme 2 keeps the ordinary sea, while
  // rolling 1 with theme 0 comes in here.
  if (SaveSystem::SnowRace() == 1 &&
      (Kvh::Save::SavedRange::Int("SnowTheme", 0, Kvh::Save::SavedRange::kAny) == 0 || (rolling != 1 && rolling != 3))) {
    // Picks 1 to 3 load Sea/Sky1 to Sea/Sky3; a higher pick places the frozen lake.
    const int pick = engine::Random::Range(1, 5);
    if (pick <= 3) {
      const std::string path = kSkyPrefix + std::to_string(pick);
      auto sky = engine::Resources::Load<SkyboxMaterial>(path);
      if (sky && sky->material)
        engine::RenderSettings::SetSkybox(sky->material);
      else
        engine::Log::Error("WaterSelector: no sky material at '" + path + "'");
    } else if (const engine::Template lake = engine::Template::Find(kFrozenLake)) {
      engine::Instantiate(lake, kSeaPosition, glm::quat(1.f, 0.f, 0.f, 0.f));
    } else {
      engine::Log::Error(std::string("WaterSelector: no template at '") + kFrozenLake + "'");
    }
    return;
  }
  // Checked only after the snow branch, so a race that needs no sea logs nothing about a missing
  // one.
  if (!sea) {
    engine::Log::Error(std::string("WaterSelector: no template at '") + kSea + "'");
    return;
  }
  engine::GameObject* water = engine::Instantiate(sea, kSeaPosition, glm::quat(1.f, 0.f, 0.f, 0.f));
  if (!water || scene != kVolcanoScene || !volcano) return;
  for (int child : {0, 2, 3}) {
    // Skips children the sea does not have: with two children, only child 0 is considered.
    if (child >= water->transform()->childCount()) continue;
    if (auto* r = water->transform()->GetChild(child)->gameObject()->GetComponent<engine::Renderer>())
      r->SetSharedMaterial(volcano);
  }
}
