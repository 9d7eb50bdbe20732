#pragma once
#include "engine/core/Behaviour.h"
#include "game/gameplay/characters/ICollectibleHolder.h"

namespace Kvh::Entity::Collectibles {

// The stack anchor on a runner: hands out the local height of the next slot,
// one block height above the last, measured in the anchor's own scale.
class CollectibleHolder : public engine::Behaviour, public ICollectibleHolder {
 public:
  CollectibleHolder();

  // Local height of the slot handed out last.
  float _nextTargetYPositionForCollectible;
  // Thinnest a squeezed block gets in the tiered stack ("Visual" 5 to 7).
  float minvalue = 0.f;

  // The tiered stack's squeeze of the top block under n blocks.
  static float Squeeze(int n, float minvalue);

  engine::Transform* holderTransform() const override;
  glm::vec3 NextPosition() override;
  void OnRemoveCollectible() override;

 protected:
  void Awake() override;

 private:
  bool tiered_ = false;
};

}  // namespace Kvh::Entity::Collectibles
