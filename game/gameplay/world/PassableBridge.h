#pragma once
#include "game/gameplay/world/PassableBase.h"

namespace Kvh::Entity::Passables {

// A bridge or stair of steps up to the next stage area. It never closes:
// every step stays open to recolouring and every runner may pass it.
class PassableBridge : public PassableBase {
 public:
  // A pass counts as a stage pass.
  bool willInformPlayer = true;

  bool CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour, bool hasInteractedAlready,
                    int stageIndex) override;
  void SetOthers(engine::Color colour) override { SetPassableColorChangers(colour); }
  void PlayAnimation() override {}

 protected:
  void Awake() override;
  void FirstRun() override;
  // Records who entered last: an AI's index, or -1 for the player.
  void OnTriggerEnter(engine::Collider& other) override;

  // Own bridge test after the direction test: not met before and the
  // bridge stands on the runner's stage or the one just below.
  bool PassOnce(engine::Color colour, bool hasInteractedAlready, int stageIndex);
};

}  // namespace Kvh::Entity::Passables
