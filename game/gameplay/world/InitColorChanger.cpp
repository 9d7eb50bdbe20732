/*
 * Assigns one shared material to the listed renderers on Awake; an index outside the choices logs
 * an error and leaves them unchanged.
 */
#include "game/gameplay/world/InitColorChanger.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"

void InitColorChanger::Awake() {
  if (materialChoice < 0 || materialChoice >= static_cast<int>(materialChoices.size())) {
    engine::Log::Error(gameObject()->name() + ": InitColorChanger has no material " + std::to_string(materialChoice));
    return;
  }
  // Empty renderer entries are skipped.
  for (const auto& r : toChange)
    if (r) r->SetSharedMaterial(materialChoices[materialChoice]);
}
