#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine
struct CastleRewardCapsuleSO;

// The pipes into a capsule: one lights up per completed castle.
class CapsulePipeEffect : public engine::Behaviour {
 public:
  int capsuleIndex = 0;
  std::shared_ptr<CastleRewardCapsuleSO> _capsuleSo;
  std::shared_ptr<engine::Material> pipeMaterial;
  // One entry per required castle, in the same order.
  std::vector<engine::Ref<engine::MeshRenderer>> pipeRenderer;
  std::vector<engine::Ref<engine::GameObject>> pipeLightningEfect;
  std::vector<engine::Ref<engine::GameObject>> pipeEffects;

  void CheckCastles();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void CastleDone(bool) { CheckCastles(); }
  bool subscribed_ = false;
};
