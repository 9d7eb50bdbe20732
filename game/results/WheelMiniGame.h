#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

// A wheel that swings back and forth until the screen's button stops it.
// It computes no reward itself: the pointer's ticks are its feedback.
class WheelMiniGame : public engine::Behaviour {
 public:
  static constexpr float kSwingDegrees = -70.f;
  static constexpr float kSwingSeconds = 1.5f;

  engine::Ref<engine::Image> spinner;
  bool stopped = false;

  // Stops the wheel where it is; later presses do nothing.
  void OnGaugeButtonClick();

 protected:
  void Start() override;
};
