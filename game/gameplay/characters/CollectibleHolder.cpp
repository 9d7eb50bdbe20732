/*
 * Keeps the top of a stack as one running local height, which NextPosition raises and
 * OnRemoveCollectible lowers. In the tiered stack the step also depends on the anchor's children
 * at the moment of the call, and NextPosition shrinks the current top block as a side effect.
 */
#include "game/gameplay/characters/CollectibleHolder.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/gameplay/world/CollectibleBase.h"

namespace Kvh::Entity::Collectibles {

// Taken from the block height of the moment the anchor is made, so the
// first block sits one current block height above that.
CollectibleHolder::CollectibleHolder() : _nextTargetYPositionForCollectible(-CollectibleBase::VerticalSize) {}

void CollectibleHolder::Awake() {
  tiered_ = BlockVisual::TieredStack();
  const int pattern = BlockVisual::Value();
  minvalue = pattern == 5 ? 0.25f : pattern == 6 ? 0.35f : pattern == 7 ? 0.5f : 0.f;
}

// 40 blocks give 0.9; 300 blocks give 0.25, which a minimum of 0.35 raises to 0.35.
float CollectibleHolder::Squeeze(int n, float minvalue) {
  return std::clamp(1.f - static_cast<float>(n) / 400.f, minvalue, 1.f);
}

engine::Transform* CollectibleHolder::holderTransform() const { return transform(); }

glm::vec3 CollectibleHolder::NextPosition() {
  const float vs = CollectibleBase::VerticalSize;
  const float s = transform()->lossyScale().x;
  float step = 1.f;
  if (tiered_) {
    // Each new block squeezes the one below it, so long stacks get thinner.
    engine::Transform* t = transform();
    const int n = t->childCount();
    // This expects the new block not to be parented yet, as an anchor without children is taken as
    // the first slot.
    if (n == 0) {
      step = 2.f;
    } else {
      engine::Transform* top = t->GetChild(n - 1);
      glm::vec3 scale = top->localScale();
      scale.y *= Squeeze(n, minvalue);
      top->SetLocalScale(scale);
      step = 2.f * scale.y;
    }
  }
  // Dividing by the world scale turns the step into local units: a block height of 0.2 under an
  // anchor scaled by 2 adds 0.1.
  _nextTargetYPositionForCollectible += step * vs / s;
  // Removals have no lower bound of their own, so the height is caught here before a slot is
  // handed out.
  if (_nextTargetYPositionForCollectible < -vs) _nextTargetYPositionForCollectible = -vs;
  return {0.f, _nextTargetYPositionForCollectible, 0.f};
}

void CollectibleHolder::OnRemoveCollectible() {
  const float vs = CollectibleBase::VerticalSize;
  const float s = transform()->lossyScale().x;
  float step = 1.f;
  if (tiered_) {
    engine::Transform* t = transform();
    const int n = t->childCount();
    if (n > 0) step = t->GetChild(n - 1)->localScale().y * Squeeze(n, minvalue);
  }
  _nextTargetYPositionForCollectible -= step * vs / s;
}

}  // namespace Kvh::Entity::Collectibles
