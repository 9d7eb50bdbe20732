/*
 * Advances a distance along the path by speed times frame time and places the object at that
 * distance. Update raises OnPathFinished on nearing an end; with the Stop instruction it then
 * stays idle until GoReverse flips the direction.
 */
#include "game/gameplay/characters/PathFollower.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {
// How close to an end counts as arrived.
constexpr float kEndMargin = 0.1f;
}  // namespace

void PathFollower::Start() {
  if (auto* path = pathCreator.get()) {
    path->pathUpdated.Add(this, &PathFollower::OnPathChanged);
    subscribed_ = true;
  }
}

void PathFollower::OnDestroy() {
  if (subscribed_)
    if (auto* path = pathCreator.get()) path->pathUpdated.Remove(this, &PathFollower::OnPathChanged);
}

void PathFollower::Update() {
  auto* path = pathCreator.get();
  if (!path || (isPathFinished && endOfPathInstruction == engine::EndOfPathInstruction::Stop)) return;
  distanceTravelled += speed * engine::Time::deltaTime();
  transform()->SetPosition(path->GetPointAtDistance(distanceTravelled, endOfPathInstruction));
  // Only the end ahead is tested, so after GoReverse the end just left, still within the margin,
  // is not reported again.
  if (!isReverse) {
    if (distanceTravelled > path->length() - kEndMargin) {
      isPathFinished = true;
      OnPathFinished(false);
    }
  } else if (distanceTravelled < kEndMargin) {
    isPathFinished = true;
    OnPathFinished(true);
  }
}

void PathFollower::GoReverse() {
  if (!isPathFinished) return;
  isPathFinished = false;
  speed = -speed;
  isReverse = !isReverse;
}

void PathFollower::SetDistance() { distanceTravelled = static_cast<float>(transform()->GetSiblingIndex()) * 3.f; }

// With a changed path the old distance may name another point; taking the distance closest to the
// object's position keeps the jump small.
void PathFollower::OnPathChanged() {
  if (auto* path = pathCreator.get()) distanceTravelled = path->GetClosestDistanceAlongPath(transform()->position());
}
