/*
 * Thins out an area's decorations at creation and recolours the changers below it when something
 * with a colour selector enters.
 */
#include "game/results/ActivatableArea.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/KvhVib.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/results/EndStageAreaChanger.h"

namespace Kvh::Entity::Environment::LevelEnds {

void ActivatableArea::Awake() {
  const int n = engine::Random::Range(15, 25);
  Utility::CollectionRandomiser::ShuffleArray(golds, n);
  // The list may be shorter than n: with n = 20 and 12 decorations, count is 12 and all of them
  // go.
  const int count = std::min(n, static_cast<int>(golds.size()));
  for (int i = 0; i < count; ++i)
    if (auto* g = golds[i].get()) engine::Destroy(g);
}

void ActivatableArea::OnTriggerEnter(engine::Collider& other) {
  auto* selector = other.GetComponent<DataHolders::IColorSelector>();
  if (!selector) return;
  Utility::KvhVib::Vibrate(VibType::UI);
  // Opaque black marks an area without a colour of its own, so an area cannot be fixed to black:
  // the runner's colour would be taken instead.
  const bool useRunner = Collectibles::ColorsEqual(_color, engine::Color(0, 0, 0, 1));
  const engine::Color c = useRunner ? selector->Color() : _color;
  Activate(c, transform()->InverseTransformPoint(other.transform()->position()));
}

void ActivatableArea::Activate(engine::Color c, glm::vec3) {
  for (auto* changer : GetComponentsInChildren<EndStageAreaChanger>(true)) changer->ChangeColor(c);
}

}  // namespace Kvh::Entity::Environment::LevelEnds
