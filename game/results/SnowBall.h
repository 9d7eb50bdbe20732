#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/ui/UnlockableType.h"

namespace engine {
class Animator;
class GameObject;
class MeshRenderer;
class Transform;
}  // namespace engine
namespace Kvh::Entity::Collectibles::Collectors {
class CharacterCollectibleHandler;
}
namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}

// The snow ball a runner rolls in the snow race. Its size follows the blocks
// the runner carries; the player's ball also feeds the stack while rolling
// and drops what is over its cap. Outside the snow race it switches itself off.
class SnowBall : public engine::Behaviour {
 public:
  // ---- tuning, set by the content ----
  float rotateSpeed = 0.f;            // degrees per second
  float scaleSpeed = 0.f;             // growth of collectibleValue per second
  float lerpSpeed = 0.f;              // per-step size interpolation
  float collectibleSpawnValue = 0.f;  // collectibleValue needed for one extra block
  float maxScale = 0.f;               // largest growth above startScale

  // ---- parts, set by the content ----
  engine::Ref<engine::Transform> snowball;  // the ball model
  engine::Ref<engine::GameObject> snowballParticles;
  engine::Ref<engine::Transform> snowballTopTarget;
  engine::Ref<engine::MeshRenderer> snowMaterial;
  bool ai = false;

  // ---- state ----
  float collectibleValue = 0.f;
  int maxCollectCount = 0;
  glm::vec3 targetScale{0.f};
  bool isMoving = false;
  bool isInBridge = false;
  engine::Ref<engine::Animator> _playerAnimator;
  engine::Ref<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler> _cch;
  engine::Ref<engine::GameObject> collectibleHolder;
  glm::vec3 collectibleHolderStartPosition{0.f};
  float startScale = 1.f;
  float soundPlayRate = 0.f;
  float soundPlayActiveRate = 0.f;
  bool snowCollectibleMod = false;
  bool lastStageDone = false;
  bool walkSound = false;

  // The runner's movement reports each frame, also outside the snow race.
  void Moving(bool moving, bool inBridge) {
    isMoving = moving;
    isInBridge = inBridge;
  }
  // The player's revive screen opened: every block off, the ball gone.
  void RevivePlayer();
  // A runner reached the podium: the ball ends for this level.
  void LastStageDone(bool isPlayer, engine::Transform* runner);
  // Any shop selection: the skin may have changed, so set up again.
  void SkinChanged(Kvh::Unlockables::UnlockableObjectBase* item, Kvh::Unlockables::UnlockableType type);
  // Tints the ball: the colour's hue and value at saturation 0.3.
  void GetSnowColor(engine::Color color);

 protected:
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine SetUp();
  // At most `count` blocks off the top, one per frame.
  engine::Routine DropCollectibles(int count);
  void SetCaps(int blocks);

  engine::RoutineHandle setUp_;
};
