#pragma once
#include "game/gameplay/world/PassablePath.h"

// A ladder: climbed along its path; a runner spends a block on each rung.
// Entering adds it to the runner's passed list; the stage advances at its
// exit trigger.
class PassableLadder : public PassablePath {
 public:
  bool CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour, bool hasInteractedAlready,
                    int stageIndex) override;
  // Colours the decorations.
  void ColorSides(engine::Color colour) { SetOthers(colour); }

 protected:
  void FirstRun() override;
};
