/*
 * Adds rainbow mode, a recolour pulse and a trigger refresh to the base block. The rainbow flag is
 * shared by all blocks, so switching it changes availability for the whole class at once.
 * Recolouring and returning home both run the base step first and then add their own effects.
 */
#include "game/gameplay/world/MainCollectible.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/IEffect.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/MainCollectibleForceHandler.h"

namespace Kvh::Entity::Collectibles {

bool MainCollectible::CheckAvailable(engine::Color runnerColor, bool includeGray) {
  // Rainbow mode skips the colour test, but a taken block is still refused.
  if (isRainbow_) return !IsTaken;
  if (ColorsEqual(color, runnerColor) || (includeGray && ColorsEqual(color, DataHolders::ColorHolder::NotrColor)))
    return !IsTaken;
  return false;
}

void MainCollectible::SetStartColor(engine::Color newColor, std::shared_ptr<engine::Material> material) {
  CollectibleBase::SetStartColor(newColor, std::move(material));
  if (gfxHolder) {
    // A pulse cut off midway would leave the holder at a partial scale, so it is stopped and the
    // pose reset before the new one starts.
    engine::Tween::Kill(gfxHolder);
    gfxHolder->SetLocalRotation(glm::quat(1, 0, 0, 0));
    gfxHolder->SetLocalScale(glm::vec3(1.f));
    auto pulse = engine::Sequence::Create();
    pulse.Append(engine::Tween::Scale(gfxHolder, 0.f, 0.23f)).Append(engine::Tween::Scale(gfxHolder, 1.f, 0.17f));
    // Ties the sequence to the holder so that the Kill above can find it on the next recolour.
    pulse.SetTarget(gfxHolder);
  }
  auto gm = Core::GameManager::Instance;
  const bool castle = gm && gm->castleEndStage;
  if (!castle && puff) puff->Play();
}

void MainCollectible::ReturnStartPosition(int stageIndex) {
  CollectibleBase::ReturnStartPosition(stageIndex);
  // A block just destroyed by the release gets no refresh.
  if (!isActiveAndEnabled() || gameObject()->IsDestroyPending()) return;
  if (auto* force = dynamic_cast<MainCollectibleForceHandler*>(_collectibleForceHandler))
    StartRoutine(force->RefreshTriggerCollider());
}

void MainCollectible::EnableRenderers() {
  if (auto* r = GetComponentInChildren<engine::MeshRenderer>(true)) r->SetEnabled(true);
}

}  // namespace Kvh::Entity::Collectibles
