/*
 * Holds what the kinds of passable share: the first-run set-up, the decorations' colouring and the
 * AI score. FirstRun runs from Start, collects the decorations and builds the information object,
 * which is null until then. Availability reads _placers, which the derived kinds fill.
 */
#include "game/gameplay/world/PassableBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/PassableColorChanger.h"

namespace Kvh::Entity::Passables {

using Collectibles::ColorsEqual;

void PassableBase::FirstRun() {
  appearances.clear();
  for (auto* c : GetComponentsInChildren<PassableColorChanger>(true)) appearances.emplace_back(c);
  information_ = std::make_unique<DataHolders::PassableInformation>(
      transform(), GetComponent<AITargets::IAITarget>(), inRef.get(), isHackable, canAIPass);
  // An end-stage passable skips this so that a value given through SetStageIndex survives. Without
  // a parent area the index also stays as it was, 0 by default.
  if (!endstageBridge)
    if (auto* area = ParentArea()) stageIndex_ = area->StageIndex();
}

Environment::ICollectiblePositionHolder* PassableBase::ParentArea() const {
  return GetComponentInParent<Environment::ICollectiblePositionHolder>();
}

void PassableBase::ColliderIgnorer(engine::Collider* other, bool shouldIgnore) {
  Utility::CollisionIgnoreSetter::SetCollisionIgnore(other, mainCollider.get(), shouldIgnore);
}

void PassableBase::SetPassableColorChangers(engine::Color colour) {
  for (auto& a : appearances)
    if (auto* changer = a.get()) changer->ChangeColor(colour);
}

// Weighs own steps 0.6, absence of other colours 0.3 and unplaced steps 0.1. With 10 steps, 4 own,
// 3 of one other colour and 3 white, and 6 player materials, the score is 0.24 + 0.25 + 0.03 =
// 0.52.
float PassableBase::Availability(engine::Color colour) const {
  const engine::Color white = engine::Color::white();
  int n = 0, own = 0, placed = 0;
  std::vector<engine::Color> others;
  for (const auto& ref : _placers) {
    auto* step = ref.get();
    if (!step) continue;
    ++n;
    const engine::Color c = step->Color();
    const bool isOwn = ColorsEqual(c, colour);
    const bool isWhite = ColorsEqual(c, white);
    if (isOwn) ++own;
    if (!isWhite) ++placed;
    // Counts distinct foreign colours, not steps: three red steps and one blue add 2.
    if (!isOwn && !isWhite &&
        std::none_of(others.begin(), others.end(), [&](engine::Color o) { return ColorsEqual(o, c); }))
      others.push_back(c);
  }
  const int p = static_cast<int>(DataHolders::ColorHolder::PlayerMaterials.size());
  // Without a colour set the other colours cannot be weighed: each counts fully.
  const float otherShare = p > 0 ? static_cast<float>(others.size()) / static_cast<float>(p) : (others.empty() ? 0.f : 1.f);
  // A passable without steps scores as an untouched bridge: nothing own,
  // nothing placed.
  if (n == 0) return 0.3f * (1.f - otherShare) + 0.1f;
  const float ownRatio = static_cast<float>(own) / static_cast<float>(n);
  // The score jumps here: 7 own steps of 10 give 1, while 6 of 10 fall through to the sum and
  // reach at most 0.7.
  if (ownRatio > 0.6f) return 1.f;
  return 0.6f * ownRatio + 0.3f * (1.f - otherShare) + 0.1f * (1.f - static_cast<float>(placed) / static_cast<float>(n));
}

}  // namespace Kvh::Entity::Passables
