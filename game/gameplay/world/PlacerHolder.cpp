/*
 * Gathers the step placers at start and, on each placement, recounts the renderers to report
 * progress through onPlaced.
 */
#include "game/gameplay/world/PlacerHolder.h"

#include "engine/render/Renderer.h"
#include "game/gameplay/world/CollectiblePlacer.h"

void PlacerHolder::Start() {
  allCollectiblePlacer.clear();
  for (auto* p : GetComponentsInChildren<Kvh::Entity::Collectibles::Placers::CollectiblePlacer>(true))
    allCollectiblePlacer.emplace_back(p);
}

void PlacerHolder::OnPlaced(engine::Color colour) {
  int total = 0;
  int placed = 0;
  for (auto* r : GetComponentsInChildren<engine::Renderer>(true)) {
    ++total;
    // An enabled renderer stands for a placed step: 12 renderers with 5 enabled report 12 and 5.
    if (r->enabled()) ++placed;
  }
  onPlaced(total, placed, colour);
}
