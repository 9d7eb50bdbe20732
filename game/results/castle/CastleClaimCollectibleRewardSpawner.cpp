/*
 * Answers CastleRewardCanvas::SpawnCollectibles by finding the character's block stack in the
 * surrounding hierarchy and handing it the targets, the animator and the colour record of the
 * selected block skin. The stack does the actual spawning.
 */
#include "game/results/castle/CastleClaimCollectibleRewardSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/results/castle/CastleRewardCanvas.h"
#include "game/ui/UnlockableObjectBase.h"

using PlayerStack = Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;

void CastleClaimCollectibleRewardSpawner::Start() {
  CastleRewardCanvas::SpawnCollectibles.Add(this, &CastleClaimCollectibleRewardSpawner::SpawnCollectible);
  subscribed_ = true;
}

void CastleClaimCollectibleRewardSpawner::OnDestroy() {
  if (subscribed_) CastleRewardCanvas::SpawnCollectibles.Remove(this, &CastleClaimCollectibleRewardSpawner::SpawnCollectible);
  subscribed_ = false;
}

void CastleClaimCollectibleRewardSpawner::SpawnCollectible() {
  // The search starts two levels up, so this object needs a grandparent with the stack somewhere
  // beneath it; otherwise the request is dropped silently.
  auto* parent = transform()->parent();
  auto* grandparent = parent ? parent->parent() : nullptr;
  if (!grandparent) return;
  auto* stack = grandparent->gameObject()->GetComponentInChildren<PlayerStack>();
  if (!stack) return;
  const int selected = Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Collectible);
  if (selected < 0 || selected >= static_cast<int>(defaultAtlas.size())) {
    // A colour list shorter than the block skins: the blocks keep their look.
    engine::Log::Warning("CastleClaimCollectibleRewardSpawner on '" + gameObject()->name() + "' has no colour record for block skin " +
                         std::to_string(selected));
  }
  // Unset or destroyed targets are left out, so the stack may get fewer entries than were
  // assigned.
  std::vector<engine::Transform*> to;
  for (auto& t : targets)
    if (t) to.push_back(t.get());
  // With three records, index 3 or -1 passes a null atlas, and the stack is still called.
  const auto atlas = selected >= 0 && selected < static_cast<int>(defaultAtlas.size()) ? defaultAtlas[selected] : nullptr;
  stack->CastleClaimCollectibleRewardSpawner(to, animator, atlas);
}
