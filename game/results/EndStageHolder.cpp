/*
 * Tints each renderer's material on Awake by its position in the list.
 */
#include "game/results/EndStageHolder.h"

#include <algorithm>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Kvh::Entity::Environment::LevelEnd {

namespace {
constexpr int kColors[7][3] = {{169, 59, 59}, {229, 71, 45}, {243, 125, 26}, {244, 180, 27},
                               {183, 214, 61}, {114, 171, 53}, {56, 112, 67}};
}

engine::Color EndStageHolder::ColorFor(int i) {
  // Halving the index pairs the renderers: 0 and 1 take entry 0, 5 takes entry 2, and 14 onwards
  // stay on entry 6. The index must not be negative.
  const auto& c = kColors[std::min(i / 2, 6)];
  // The table's alpha is 1 as an 8-bit value.
  return engine::Color(c[0] / 255.f, c[1] / 255.f, c[2] / 255.f, 1.f / 255.f);
}

void EndStageHolder::Awake() {
  for (size_t i = 0; i < renderers.size(); ++i)
    if (auto* r = renderers[i].get())
      if (auto m = r->material()) m->SetColor(ColorFor(static_cast<int>(i)));
}

}  // namespace Kvh::Entity::Environment::LevelEnd
