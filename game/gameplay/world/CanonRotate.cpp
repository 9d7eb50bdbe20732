/*
 * Aims a cannon and plays its shot when an announced block matches it. ChangeTarget hears the
 * CanonPlay event, decides by the block variant whether this cannon is meant, and only then calls
 * Fire, which starts the turn, the animation and the particles.
 */
#include "game/gameplay/world/CanonRotate.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectibleDistributionStartPositions.h"

namespace Kvh::Entity::Collectibles {

using Kvh::Save::SaveSystem;

void CanonRotate::Start() {
  started_ = true;
  CollectibleBase::CanonPlay.Add(this, &CanonRotate::ChangeTarget);
  target = glm::vec3(0.f);
  positionHolder = GetComponentInParent<CollectibleDistributionStartPositions>();
  // Variant 3 compares this sibling index with the block's section, so reordering the cannons
  // changes which blocks they fire.
  activeCanonIndex = transform()->GetSiblingIndex();
}

void CanonRotate::OnDestroy() {
  if (started_) CollectibleBase::CanonPlay.Remove(this, &CanonRotate::ChangeTarget);
}

void CanonRotate::ChangeTarget(glm::vec3 spot, int stageIndex, std::shared_ptr<AtlasHolderSO> atlas) {
  target = spot;
  switch (BlockVisual::Value()) {
    case 1: activeTarget = stageIndex == stage; break;
    // A null atlas never matches, so a cannon without a colour stays idle for a block without one.
    case 2: activeTarget = stageIndex == stage && atlas && atlas == activeAtlas; break;
    case 3:
      activeTarget = stageIndex == stage && positionHolder &&
                     positionHolder->GetIndexByCollectiblePosition(stageIndex, spot) == activeCanonIndex;
      break;
    default: activeTarget = false; break;
  }
  if (activeTarget) Fire();
}

void CanonRotate::Fire() {
  StartRoutine(Turn());
  if (_animator) _animator->SetTrigger("Shoot");
  if (particleSystem) particleSystem->Play();
}

engine::Routine CanonRotate::Turn() {
  if (!canon) co_return;
  engine::Tween::Kill(canon);
  const glm::vec3 from = canon->position();
  // Height is dropped to keep the cannon level; a spot straight above or below leaves a zero
  // direction, and no turn starts.
  const glm::vec3 look{target.x - from.x, 0.f, target.z - from.z};
  if (look != glm::vec3(0.f)) engine::Tween::Rotate(canon, engine::LookRotation(look), turnSpeed);
  co_await engine::NextFrame();
}

}  // namespace Kvh::Entity::Collectibles
