#include "game/ui/AdaptiveSettings.h"

#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"

namespace UI::Settings {

void AdaptiveSettings::OnEnable() {
  const int saved = Kvh::Save::SaveSystem::AdaptiveUrpAssetChoice();
  // Unset: the boot has not chosen a tier; the render stays as it is.
  if (saved == kNoTier) return;
  SetQuality(saved);
}

void AdaptiveSettings::SetQuality(int tier) {
  if (tier < kLowestTier || tier > kHighestTier) {
    const int nearest = tier < kLowestTier ? kLowestTier : kHighestTier;
    engine::Log::Warning("AdaptiveSettings: render tier " + std::to_string(tier) + " does not exist; using " +
                         std::to_string(nearest));
    tier = nearest;
  }
  if (animator) animator->SetInteger("Index", tier);
  if (auto* game = Kvh::Core::GameManager::Instance.get()) game->SetUrpAsset(tier);
  currentIndex = tier;
}

void AdaptiveSettings::OnPointerEnter(engine::PointerEventData&) {
  if (engine::Input::touchCount() == 0) return;
  isActive = true;
  startPos = glm::vec3(engine::Input::GetTouch(0).position, 0.f);
  endPos = startPos;
  // Unscaled: the menu may run with the game paused.
  deltaTime = engine::Time::unscaledTime();
  StopRoutine(swipe_);
  swipe_ = StartRoutine(OnPointerExit());
}

engine::Routine AdaptiveSettings::OnPointerExit() {
  // The finger's last place, kept while it is down: after the release there may be no touch to read.
  while (engine::Input::touchCount() > 0 || engine::Input::GetMouseButton(0)) {
    if (engine::Input::touchCount() > 0) {
      endPos = glm::vec3(engine::Input::GetTouch(0).position, 0.f);
    }
    co_await engine::NextFrame();
  }
  deltaTime = engine::Time::unscaledTime() - deltaTime;
  isActive = false;
  const float dx = endPos.x - startPos.x;
  // A tap, or a release in the same instant, is no swipe.
  if (dx == 0.f || !(deltaTime > 0.f)) co_return;
  if (std::fabs(dx / deltaTime) < speedThreshold) co_return;
  if (dx > 0.f) {
    if (currentIndex != kHighestTier) SetQuality(currentIndex + 1);
  } else {
    if (currentIndex != kLowestTier) SetQuality(currentIndex - 1);
  }
}

}  // namespace UI::Settings
