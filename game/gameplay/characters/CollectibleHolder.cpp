#include "game/gameplay/characters/CollectibleHolder.h"

#include "engine/core/Transform.h"
#include "game/gameplay/world/CollectibleBase.h"

namespace Kvh::Entity::Collectibles {

// Taken from the block height of the moment the anchor is made, so the
// first block sits one current block height above that.
CollectibleHolder::CollectibleHolder() : _nextTargetYPositionForCollectible(-CollectibleBase::VerticalSize) {}

engine::Transform* CollectibleHolder::holderTransform() const { return transform(); }

glm::vec3 CollectibleHolder::NextPosition() {
  const float vs = CollectibleBase::VerticalSize;
  const float s = transform()->lossyScale().x;
  // The tiered-stack variants step by twice the squeezed top block instead.
  _nextTargetYPositionForCollectible += vs / s;
  if (_nextTargetYPositionForCollectible < -vs) _nextTargetYPositionForCollectible = -vs;
  return {0.f, _nextTargetYPositionForCollectible, 0.f};
}

void CollectibleHolder::OnRemoveCollectible() {
  const float vs = CollectibleBase::VerticalSize;
  const float s = transform()->lossyScale().x;
  _nextTargetYPositionForCollectible -= vs / s;
}

}  // namespace Kvh::Entity::Collectibles
