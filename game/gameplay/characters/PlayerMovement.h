#pragma once
#include "engine/core/Ref.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/IInputReceiver.h"

namespace engine {
class Component;
class Joystick;
}  // namespace engine

class SnowBall;

namespace Kvh::Utility {
class IBridgeChecker;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Entity::Environment::LevelEnd {
class PlayerLevelEndBehaviour;
}

namespace Kvh::Actions::Movement {

class PlayerSliderSpeed;

// The player's free movement: the joystick's x and y drive world x and z, the
// speed comes from the scene's speed slider, and the runner turns smoothly
// toward its step about the vertical axis. Its presence marks the player's
// runner.
class PlayerMovement : public CharacterControllerMovementBase, public IInputReceiver {
 public:
  engine::Ref<engine::Joystick> joystick;
  engine::Ref<PlayerSliderSpeed> pSlider;
  engine::Ref<Utility::IBridgeChecker> _bridgeChecker;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _characterCollectibleHandler;
  engine::Ref<Entity::Environment::LevelEnd::PlayerLevelEndBehaviour> levelEndBehaviour;
  bool isInBridge = false;
  // Cleared on entering a bridge, set on leaving it.
  bool returnAlways = false;
  engine::Ref<SnowBall> snowball;

  bool canUseInputs() const override { return canUseInputs_; }
  void SetCanUseInputs(bool on) override { canUseInputs_ = on; }

  void CalculateMovement() override;
  void Rotate(glm::vec3 step) override;
  void StartAction() override;
  void EnableMovementComponent() override;

  // Hides the joystick while a full-screen ad is visible.
  void SetActiveJosytick(bool visible);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void OnBridgeStatusChange(bool entered, engine::Component* cause);
  engine::Routine LeaveBridge();

  bool canUseInputs_ = true;
  bool warnedNoSlider_ = false;
};

}  // namespace Kvh::Actions::Movement
