#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class Animator;
}

namespace UI::Settings {

// The render quality chooser: a fast swipe right raises the tier, left lowers
// it (0 to 2); the game flow saves and applies it (GameManager::SetUrpAsset).
class AdaptiveSettings : public engine::Behaviour, public engine::IPointerEnterHandler {
 public:
  static constexpr int kLowestTier = 0;
  static constexpr int kHighestTier = 2;
  // No tier shown yet (none saved).
  static constexpr int kNoTier = -1;

  // Shows the tier through its int parameter "Index".
  engine::Ref<engine::Animator> animator;
  bool isActive = false;
  glm::vec3 startPos{0.f}, endPos{0.f};
  // The swipe's start time, then its duration (unscaled seconds).
  float deltaTime = 0.f;
  // Pixels per second below which a drag is no swipe.
  float speedThreshold = 500.f;
  int currentIndex = kNoTier;

  // A tier outside 0..2 is taken as the nearest one.
  void SetQuality(int tier);
  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnClick() {}

 protected:
  void OnEnable() override;

 private:
  // Follows the finger until it lifts, then steps the tier.
  engine::Routine OnPointerExit();
  engine::RoutineHandle swipe_;
};

}  // namespace UI::Settings
