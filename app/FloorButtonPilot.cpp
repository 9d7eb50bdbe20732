/*
 * Twice a second, looks for a floor button near the runner that is not yet active and gives it to
 * the TargetFinder on the same object as a collecting target. One helper object, made on first
 * use, is moved onto the chosen button to stand as that target, and OnDestroy removes it.
 */
#include "app/FloorButtonPilot.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "game/gameplay/characters/CollectibleAITarget.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/PushableButton.h"

namespace app {

bool FloorButtonPilot::Enabled() {
  const std::string choice = engine::Settings::GetString("autoplay.floorButtons", "press");
  if (choice == "press") return true;
  if (choice != "ignore") engine::Log::Warning("autoplay.floorButtons: unknown choice '" + choice + "', buttons ignored");
  return false;
}

void FloorButtonPilot::Update() {
  if (engine::Time::time() < nextLook_) return;
  nextLook_ = engine::Time::time() + kLookInterval;
  auto* brain = GetComponent<Kvh::Utility::TargetFinder>();
  if (!brain) return;
  const glm::vec3 here = transform()->position();
  for (auto* button : engine::FindObjectsOfType<PushableButton>()) {
    if (button->active || visited_.count(button)) continue;
    const glm::vec3 there = button->transform()->position();
    const glm::vec2 flat{there.x - here.x, there.z - here.z};
    // With a button 10 away along x and 9 along z the distance is about 13.5, within reach; at 10
    // and 10 it is about 14.1 and is passed over.
    if (std::abs(there.y - here.y) > kSameFloor || std::hypot(flat.x, flat.y) > kReach) continue;
    // Marked when chosen, not when pressed, so a button the runner fails to reach is not picked
    // again.
    visited_.insert(button);
    if (!target_) {
      auto* object = engine::GameObject::Create("FloorButtonTarget");
      object->AddComponent<Kvh::Entity::AITargets::CollectibleAITarget>();
      target_ = object;
    }
    target_->transform()->SetPosition(there);
    auto* target = target_->GetComponent<Kvh::Entity::AITargets::CollectibleAITarget>();
    target->SetTargets({target_->transform()});
    brain->SetTarget(target, Kvh::Utility::TargetFinder::Status::Collecting);
    return;
  }
}

void FloorButtonPilot::OnDestroy() {
  if (auto* object = target_.get()) engine::Destroy(object);
}

}  // namespace app
