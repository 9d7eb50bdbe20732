#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

// Shows one object while a rewarded video is available and another while not.
class RVLoadImage : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> rvReadyObjWin;
  engine::Ref<engine::GameObject> loadingObjWin;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Apply(bool available);
  engine::EventToken availableToken_;
  engine::EventToken unavailableToken_;
};
