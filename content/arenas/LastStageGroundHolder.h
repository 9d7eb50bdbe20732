#pragma once
#include "game/gameplay/characters/SingleGroundPassableAITargetHolder.h"

namespace content::arenas {

// The floor of an arena's last stage: its way on is the end stair, which the
// arena places at the scene root rather than under the stage, so besides its
// stage's own targets it offers the end stage's.
class LastStageGroundHolder : public Kvh::DataHolders::SingleGroundPassableAITargetHolder {
 public:
  void FindPassables() override;
};

}  // namespace content::arenas
