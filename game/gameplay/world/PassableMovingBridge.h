#pragma once
#include <vector>

#include "game/gameplay/world/PassableBridge.h"

class EscalatorCollectiblePlacer;
class PassStateHalo;

namespace Kvh::Entity::Passables {

class CharacterPassableHandler;

// A moving bridge (escalator): its enter gate lets through only runners of
// the one colour that covers every step.
class PassableMovingBridge : public PassableBridge {
 public:
  std::vector<engine::Ref<EscalatorCollectiblePlacer>> escalatorCollectiblePlacers;
  // White at first, which no runner has.
  engine::Color acceptedColor{1.f, 1.f, 1.f, 1.f};
  engine::Ref<PassStateHalo> halo;
  bool isAllSame = false;

  // No direction test.
  bool CheckCanPass(glm::vec3 forward, engine::Collider* runner, engine::Color colour, bool hasInteractedAlready,
                    int stageIndex) override;
  // The runner's colour is the accepted one.
  bool OnCharacterEnterRequest(CharacterPassableHandler* handler) const;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnEscalatorPlaced();
};

}  // namespace Kvh::Entity::Passables
