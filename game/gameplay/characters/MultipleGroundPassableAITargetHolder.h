#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "game/gameplay/characters/AITarget.h"
#include "game/gameplay/characters/PassableAITargetHolderBase.h"

namespace Kvh::DataHolders {

// A holder whose passables the template lists.
class MultipleGroundPassableAITargetHolder : public PassableAITargetHolderBase {
 public:
  std::vector<engine::Ref<Entity::AITargets::AITarget>> passableBridges;

  void FindPassables() override;
};

}  // namespace Kvh::DataHolders
