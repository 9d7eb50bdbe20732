#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::DataHolders {

// On the ground of a stage: knows the passables leaving it and picks the
// best one for an AI's colour.
class PassableAITargetHolderBase : public engine::Behaviour {
 public:
  using IAITarget = Entity::AITargets::IAITarget;

  // Empty until FindPassables has run, 0.1 s after start-up.
  std::vector<engine::Ref<IAITarget>> passables;

  virtual void FindPassables() = 0;

  // The passable an AI of this colour should take; null when none of them
  // is open to AIs. The character index plays no part in the choice.
  IAITarget* GetBestOptionUpToColor(engine::Color colour, int characterIndex);

 protected:
  void Start() override;
};

}  // namespace Kvh::DataHolders
