#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}  // namespace engine

// Holds a screen's no-thanks button back: it appears 3 s after the holder
// is shown (at once in new-UI group 5) with a small punch.
class UINoThanksHolder : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 3.f;

  engine::Ref<engine::Button> noThanksButton;
  bool showAutomatic = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowLate();
};
