/*
 * Puts the loaded theme texture on a bridge's material in a themed snow race. Start checks the
 * race and the saved theme, and Dress waits for the loader before applying the texture.
 */
#include "game/gameplay/world/SnowThemeBridgeChanger.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/core/SavedRange.h"
#include "game/gameplay/world/SnowThemeAb.h"
#include "game/localization/RollingAssetLoader.h"

using Kvh::Save::SavedRange;

void SnowThemeBridgeChanger::Start() {
  if (!SnowThemeAb::ThemedRace()) return;
  typeIndex = SavedRange::Int("SnowTheme", 0, SavedRange::kAny);
  if (typeIndex != 0) StartRoutine(Dress());
}

engine::Routine SnowThemeBridgeChanger::Dress() {
  // The theme's texture may still be loading.
  co_await engine::WaitUntil([] {
    auto* loader = RollingAssetLoader::Instance.get();
    // The wait also ends when there is no loader, and the bridge then keeps its look.
    return !loader || loader->LoadedTextures != nullptr;
  });
  auto* loader = RollingAssetLoader::Instance.get();
  if (!loader || !meshRenderer) co_return;
  // Only the main texture changes here, whereas SnowThemeAb swaps the whole material.
  if (auto material = meshRenderer->material()) material->SetMainTexture(loader->LoadedTextures);
}
