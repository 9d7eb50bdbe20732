#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class MiniGameBound;

// Sits on the walking skin: tells when it enters or leaves a meter section.
class MiniGameBoundsTriggerReceiver : public engine::Behaviour {
 public:
  engine::Event<MiniGameBound*> OnDetectBound;
  engine::Event<MiniGameBound*> OnExitBound;

 protected:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
