#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Renderer;
class Transform;
}  // namespace engine
namespace Kvh::Controllers::Playables {
class EffectController;
}

// On the player's runner: flies it on an arc to a target, hidden in smoke,
// clearing the fog on the way.
class CastlePortalPathSlerp : public engine::Behaviour {
 public:
  // A flight ended at a castle.
  static inline engine::Event<> OnCastlePortalPathFinish;
  // The carousel flight is back.
  static inline engine::Event<> OnCarouselCastleDone;

  engine::Ref<Kvh::Controllers::Playables::EffectController> effectController;
  // How far the arc's centre is raised.
  float _centerOffset = 10.f;
  engine::Ref<engine::Transform> _target;
  // Frames per unit of the arc parameter.
  float step = 80.f;
  bool lerp = false;
  float foglerpSpeed = 0.1f;
  std::vector<engine::Ref<engine::Renderer>> renderers;
  engine::Ref<engine::Transform> _collectibleHolder;
  int carouselCount = 0;

  void StartMove();
  void setTarget(engine::Transform* t);
  bool Flying() const { return flying_; }

  // The arc's point at t (clamped to 0..1) between local positions a and b.
  static glm::vec3 ArcPoint(glm::vec3 a, glm::vec3 b, float centerOffset, float t);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  engine::Routine Fly(glm::vec3 from, glm::vec3 to);
  void FindHolder();
  void FlightEnd();
  bool flying_ = false;
  static inline const engine::RunReset reset_{"game.CastlePortalPathSlerp", [] {
    OnCastlePortalPathFinish.Clear();
    OnCarouselCastleDone.Clear();
  }};
};
