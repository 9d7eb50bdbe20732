#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/IReusable.h"

namespace Kvh::Core {

// A pooled object that puts itself back into the pool before every level
// change (GameManager::OnBeforeNewLevel).
class Reusable : public engine::Behaviour, public IReusable {
 public:
  void Reuse() override = 0;
  virtual void ReturnToPool() = 0;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace Kvh::Core
