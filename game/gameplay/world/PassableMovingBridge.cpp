/*
 * Keeps the bridge's accepted colour and halo in step with the blocks placed on its steps. Awake
 * subscribes to the step placers, each placement recomputes both from scratch, and OnDestroy drops
 * the subscriptions. The enter gate then reads the result through OnCharacterEnterRequest.
 */
#include "game/gameplay/world/PassableMovingBridge.h"

#include "engine/core/GameObject.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"
#include "game/gameplay/world/PassStateHalo.h"

namespace Kvh::Entity::Passables {

using Collectibles::ColorsEqual;

void PassableMovingBridge::Awake() {
  PassableBridge::Awake();
  escalatorCollectiblePlacers.clear();
  for (auto* step : GetComponentsInChildren<EscalatorCollectiblePlacer>(true)) {
    escalatorCollectiblePlacers.emplace_back(step);
    step->OnPlaced.Add(this, &PassableMovingBridge::OnEscalatorPlaced);
  }
  acceptedColor = engine::Color::white();
  halo = GetComponentInChildren<PassStateHalo>(true);
}

void PassableMovingBridge::OnDestroy() {
  for (auto& ref : escalatorCollectiblePlacers)
    if (auto* step = ref.get()) step->OnPlaced.Remove(this, &PassableMovingBridge::OnEscalatorPlaced);
}

bool PassableMovingBridge::CheckCanPass(glm::vec3, engine::Collider* runner, engine::Color colour,
                                        bool hasInteractedAlready, int stageIndex) {
  // Runs before PassOnce, so it applies whether or not the pass is then granted.
  ColliderIgnorer(runner, true);
  return PassOnce(colour, hasInteractedAlready, stageIndex);
}

bool PassableMovingBridge::OnCharacterEnterRequest(CharacterPassableHandler* handler) const {
  return handler && ColorsEqual(handler->color, acceptedColor);
}

void PassableMovingBridge::OnEscalatorPlaced() {
  std::vector<engine::Color> colours;
  for (auto& ref : escalatorCollectiblePlacers)
    if (auto* step = ref.get()) colours.push_back(step->Color());
  // Without a live step there is no colours[0] to compare with, and the average below would divide
  // by zero.
  if (colours.empty()) return;
  isAllSame = true;
  engine::Color sum;
  for (const engine::Color& c : colours) {
    sum += c;
    if (!ColorsEqual(c, colours[0])) isAllSame = false;
  }
  // A mixed bridge keeps its last uniform colour: if one step of an all-red bridge turns blue, red
  // runners are still accepted until every step is blue.
  if (isAllSame) acceptedColor = colours[0];
  if (auto* h = halo.get()) {
    // The halo takes the average even while the steps differ, so it shows the mix; the flash is
    // kept for a uniform bridge.
    h->SetColor(sum / static_cast<float>(colours.size()));
    if (isAllSame) h->Flash();
  }
}

}  // namespace Kvh::Entity::Passables
