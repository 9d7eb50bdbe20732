#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"

// The developer screen's interface-group marks: one object per group, the
// active group's shown, and the fire-RV mark while "FireActive" is 1.
class AbToggle : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> toggleUis;
  engine::Ref<engine::GameObject> toggleFireUis;
  static inline int activeAbIndex = 0;

  void ToggleUpdate(int index);
  void TogglFireeUpdate();

 protected:
  void Start() override;

 private:
  static inline const engine::RunReset reset_{"game.AbToggle", [] { activeAbIndex = 0; }};
};
