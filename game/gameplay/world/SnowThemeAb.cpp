/*
 * Dresses a renderer in the rolling theme's material once the loader has it. Start admits only
 * themed races, and Dress then waits, checks the saved theme and assigns the material. MaterialOf
 * picks the loader's slot by type and serves both the wait and the assignment, so the two agree.
 * The theme number decides only whether to dress, not which slot is used.
 */
#include "game/gameplay/world/SnowThemeAb.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/localization/RollingAssetLoader.h"

using Kvh::Save::SavedRange;
using Kvh::Save::SaveSystem;

namespace {
std::shared_ptr<engine::Material> MaterialOf(const RollingAssetLoader& loader, MaterialType type) {
  switch (type) {
    case MaterialType::A: return loader.LoadedStagesMaterialsA;
    case MaterialType::B: return loader.LoadedStagesMaterialsB;
    case MaterialType::C: return loader.LoadedStagesMaterialsC;
    case MaterialType::Ball: return loader.LoadedSnowballMaterials;
  }
  return nullptr;
}
}  // namespace

bool SnowThemeAb::ThemedRace() {
  const int rolling = SaveSystem::SnowRolling();
  // Both settings must fit: a snow race with rolling variant 2 is not themed.
  return SaveSystem::SnowRace() == 1 && (rolling == 1 || rolling == 3);
}

void SnowThemeAb::Start() {
  if (ThemedRace()) StartRoutine(Dress());
}

engine::Routine SnowThemeAb::Dress() {
  co_await engine::Wait(kDelaySeconds);
  typeIndex = SavedRange::Int("SnowTheme", 0, SavedRange::kAny);
  // Zero, the default when no theme is saved, leaves the original look.
  if (typeIndex <= 0) co_return;
  // The theme's material may still be loading.
  const MaterialType t = type;
  // A missing loader also ends the wait, so the routine cannot hang on it; the loader is therefore
  // fetched and tested again below.
  co_await engine::WaitUntil([t] {
    auto* loader = RollingAssetLoader::Instance.get();
    return !loader || MaterialOf(*loader, t) != nullptr;
  });
  auto* loader = RollingAssetLoader::Instance.get();
  if (!loader || !meshRenderer) co_return;
  auto material = MaterialOf(*loader, type);
  meshRenderer->SetSharedMaterial(material);
  // Snowballs stop here with the material alone, as does a part with no camera.
  if (type == MaterialType::Ball || !camera) co_return;
  // The camera draws into the same texture the material uses as its splat map. A texture of
  // another kind makes the cast yield null, which leaves the camera without a target texture.
  camera->targetTexture = std::dynamic_pointer_cast<engine::RenderTexture>(material->GetTexture(kSplatMap));
}
