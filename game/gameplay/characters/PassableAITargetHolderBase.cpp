/*
 * Scores the passables open to AIs by their availability for a colour and returns the target with
 * the highest score. Start schedules the subclass's FindPassables, which fills the list that
 * GetBestOptionUpToColor reads; a call before then finds it empty and returns null.
 */
#include "game/gameplay/characters/PassableAITargetHolderBase.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/gameplay/world/PassableBase.h"

namespace Kvh::DataHolders {

namespace {
using Entity::Passables::PassableBase;

// The cast goes sideways from the interface to the component behind it; a null target, or one that
// is no component, gives null.
PassableBase* PassableOf(const Entity::AITargets::IAITarget* target) {
  auto* component = dynamic_cast<const engine::Component*>(target);
  return component ? component->gameObject()->GetComponent<PassableBase>() : nullptr;
}
}  // namespace

void PassableAITargetHolderBase::Start() {
  Invoke("FindPassables", 0.1f, [this] { FindPassables(); });
}

PassableAITargetHolderBase::IAITarget* PassableAITargetHolderBase::GetBestOptionUpToColor(engine::Color colour,
                                                                                         int /*characterIndex*/) {
  struct Scored {
    IAITarget* target;
    float score;
  };
  std::vector<Scored> scored;
  // A passable no AI entered last is passed over one call in ten.
  for (const auto& ref : passables) {
    auto* passable = PassableOf(ref.get());
    const int r = engine::Random::Range(0, 10);
    if (passable && passable->canAIPass && (r != 0 || passable->CharacterIndex != -1))
      scored.push_back({ref.get(), passable->Availability(colour)});
  }
  // If the draw left nothing, the open passables are taken again without it, so a lone open one is
  // still returned.
  if (scored.empty()) {
    for (const auto& ref : passables) {
      auto* passable = PassableOf(ref.get());
      if (passable && passable->canAIPass) scored.push_back({ref.get(), passable->Availability(colour)});
    }
  }
  if (scored.empty()) return nullptr;
  // Stable sorting keeps list order among equal scores: 5, 5, 3 returns the first 5, while 5, 5, 5
  // draws one at random.
  std::stable_sort(scored.begin(), scored.end(), [](const Scored& a, const Scored& b) { return a.score > b.score; });
  const float highest = scored.front().score;
  const bool allTie = std::all_of(scored.begin(), scored.end(), [&](const Scored& s) { return s.score == highest; });
  if (allTie) return scored[engine::Random::Range(0, static_cast<int>(scored.size()))].target;
  return scored.front().target;
}

}  // namespace Kvh::DataHolders
