#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
struct CastleRewardCapsuleSO;
struct EndStageCastleBaseSO;

// A glass capsule whose liquid shows the share of its castles that are
// complete; it opens when all of them are.
class CastleRewardCapsule : public engine::Behaviour {
 public:
  int capsuleIndex = 0;
  // Share of the remaining way covered per step (0..1).
  float scaleSpeed = 0.2f;
  // Seconds between steps.
  float scaleRate = 0.02f;
  engine::Ref<engine::Transform> liquide;
  engine::Ref<engine::Transform> cameraTarget;
  std::vector<engine::Ref<engine::GameObject>> HolderGlass;
  engine::Ref<engine::Transform> ParticleHolder;
  std::shared_ptr<CastleRewardCapsuleSO> _capsuleSo;
  std::vector<std::shared_ptr<EndStageCastleBaseSO>> castleSO;
  bool _capsuleDone = false;
  glm::vec3 targetScale{1.f};
  float targetZScale = 1.f;

  // Runs the fill animation (a castle of the capsule completed).
  void Scale();
  void RefreshCapsule();
  // The glass is off.
  bool Opened() const { return opened_; }
  bool Filling() const { return filling_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Fill();
  void Open();
  void CastleDone(bool);
  bool subscribed_ = false;
  bool filling_ = false;
  bool opened_ = false;
  engine::RoutineHandle fill_;
};
