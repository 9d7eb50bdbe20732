#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The start screen's ad timer; hidden from the start.
class AdTimerInGame : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> counterText;
  engine::Ref<engine::GameObject> holder;

 protected:
  void Awake() override;
};
