/*
 * Send stores the target, the share and the callback and starts the flight; Update then moves the
 * image each frame until it arrives, pays out once and destroys its object.
 */
#include "game/ui/UICoinImage.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/core/CoinManager.h"

void UICoinImage::Send(const glm::vec3& target, int amount, std::function<void(int)> onArrive) {
  target_ = target;
  share = amount;
  onArrive_ = std::move(onArrive);
  flying_ = true;
}

void UICoinImage::Update() {
  if (!flying_) return;
  engine::Transform* t = transform();
  const glm::vec3 to = target_ - t->position();
  const float step = kSpeed * engine::Time::deltaTime();
  const float distance = glm::length(to);
  // The last step lands on the target instead of passing it, and a distance of 0 takes this branch
  // too, so the division is never by zero.
  t->SetPosition(distance <= step ? target_ : t->position() + to / distance * step);
  if (glm::length(target_ - t->position()) >= kArriveDistance) return;
  // Both flags change before the callbacks, so onArrive already sees arrived() as true.
  flying_ = false;
  arrived_ = true;
  if (auto* manager = coinManager.get()) manager->AddCoin(share);
  if (onArrive_) onArrive_(share);
  engine::Destroy(gameObject());
}
