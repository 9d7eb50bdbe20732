#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/IColorChanger.h"
#include "game/gameplay/world/ICollectiblePlacer.h"

namespace engine {
class BoxCollider;
class Collider;
class Renderer;
class Transform;
}  // namespace engine
namespace Kvh::Entity::Passables {
class PassableBridge;
}
class PlacerHolder;

namespace Kvh::Entity::Collectibles::Placers {

// A step of a bridge, stair or ladder: an invisible slot with a trigger, a
// solid blocker and a renderer. A runner carrying blocks that walks forward
// onto a step not yet of its colour lights it up in its colour and spends a
// block; a runner without blocks is held by the blocker, for that runner only
// (the blocker's collision is switched per runner pair).
class CollectiblePlacer : public engine::Behaviour, public ICollectiblePlacer, public Utility::IColorChanger {
 public:
  static constexpr float ColorLerpDuration = 0.35f;

  // ---- set by the step's template ----
  engine::Ref<engine::Collider> blocker;
  engine::Ref<engine::BoxCollider> trigger;
  engine::Ref<engine::Renderer> renderer;
  // Forward points up the bridge; its position is the reference point of
  // the direction tests.
  engine::Ref<engine::Transform> collisionIgnoreRef;
  // The renderer's second material takes the colour too.
  bool woodThemeWheel = false;

  // ---- found when created ----
  engine::Ref<Passables::PassableBridge> passableBridge;
  engine::Ref<PlacerHolder> placerHolder;

  // Raised after each successful placing.
  engine::Event<> OnPlaced;

  // ---- ICollectiblePlacer ----
  bool Activate(engine::Color runnerColor, engine::Collider* runnerCollider, glm::vec3 moveDirection,
                int carriedCount) override;
  bool IsLastOne() const override { return isLastOne_; }
  void SetIsLastOne(bool last) override { isLastOne_ = last; }
  bool IsSecondOne() const override { return isSecondOne_; }
  void SetIsSecondOne(bool second) override { isSecondOne_ = second; }
  // White until first placed.
  engine::Color Color() const override { return color_; }
  bool IsLadder() const override { return false; }
  // The first step's trigger reaches further back.
  void ResizeCollider() override;

  // Tweens the step to the colour (IColorChanger).
  void ChangeColor(engine::Color color) override;

  // ---- the placing decision; step kinds override parts of it ----
  virtual void SetProps();
  // Answers false for every kind.
  virtual bool FirstTouch() { return false; }
  virtual void EnableRenderer();
  virtual bool CheckPlayerCanAttract(engine::Color runnerColor, engine::Collider* runnerCollider,
                                     glm::vec3 moveDirection, int carriedCount);
  // Is the runner going back (down the bridge)?
  virtual bool CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection);
  // The runner has no block to spend.
  virtual bool OnCollectibleEnd(engine::Collider* runnerCollider);
  // The step already has the runner's colour.
  virtual bool OnSameColor(engine::Collider* runnerCollider);
  virtual void SetCollisionWhileGoingBack(engine::Collider* runnerCollider);

  // Switches the runner's collision with the blocker (true: the blocker
  // stops the runner); a ladder blocker also sets or clears the climber's
  // stop point.
  void SetBlockerCollision(engine::Collider* runnerCollider, bool collide);

 protected:
  void Awake() override;

  engine::Color color_{1.f, 1.f, 1.f, 1.f};

 private:
  bool isLastOne_ = false;
  bool isSecondOne_ = false;
};

}  // namespace Kvh::Entity::Collectibles::Placers
