#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// In the rolling variant 3, every fifth saved level's offer shows the theme
// choice in place of the doubling offer.
class SnowTestAbPanelActivator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> themePanel;
  engine::Ref<engine::GameObject> doublePanel;

  // The theme choice is offered at this saved level in this variant.
  static bool Offers(int snowRolling, int level) { return snowRolling == 3 && level % 5 == 0; }

  void LoadSnow();

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  bool loading_ = false;
  bool pending_ = false;
};
