#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}  // namespace engine

// Chooses the end screen's offer once the publisher's SDK is ready: the
// doubling panel, or on every fifth level of the rolling-theme group the
// theme panel.
class WheelAbActivator : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> doublePanel;
  engine::Ref<engine::GameObject> themePanel;
  // The choice has been made.
  bool chosen = false;

  // Which panels show at a saved level in a "snowRolling_ab" group.
  struct Choice {
    bool doublePanel = false;
    bool themePanel = false;
  };
  static Choice ChoiceFor(int snowRolling, int level);

 protected:
  void Start() override;

 private:
  engine::Routine Choose();
};
