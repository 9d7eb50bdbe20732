#pragma once
#include "game/gameplay/characters/PassableAITargetHolderBase.h"

namespace Kvh::DataHolders {

// A holder that takes every AI target of its stage: those on its parent's
// parent and that object's active descendants, in hierarchy order.
class SingleGroundPassableAITargetHolder : public PassableAITargetHolderBase {
 public:
  void FindPassables() override;
};

}  // namespace Kvh::DataHolders
