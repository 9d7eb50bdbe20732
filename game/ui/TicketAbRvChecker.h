#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// A loading marker shown while no rewarded video is ready.
class TicketAbRvChecker : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> loadingObj;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void Show(bool ready);
  engine::EventToken available_, unavailable_;
};
