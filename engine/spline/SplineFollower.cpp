/*
 * Advances a stored percent along a spline by distance and writes the sampled pose to the
 * transform. Update feeds Move with a frame's distance; Move converts percent to distance, applies
 * the wrap mode, converts back and calls Apply. SetPercent and SetDistance jump straight to Apply
 * without raising the end events.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"

namespace engine {

void SplineFollower::SetPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 1.0);
  // A jump rearms the end report, so a clamped follower can raise its event again.
  atEnd_ = false;
  Apply();
}

float SplineFollower::GetDistance() const { return spline ? spline->DistanceAtPercent(percent_) : 0.f; }

void SplineFollower::SetDistance(float distance) {
  if (spline) SetPercent(spline->PercentAtDistance(distance));
}

void SplineFollower::Update() {
  if (!follow || !spline) return;
  Move(followSpeed * Time::deltaTime());
}

void SplineFollower::Move(float distance) {
  SplineComputer* s = spline.get();
  if (!s) return;
  const float len = s->length();
  if (len <= 0.f) return;
  const bool forward = direction == FollowDirection::Forward;
  float d = s->DistanceAtPercent(percent_) + (forward ? distance : -distance);
  int ends = 0, beginnings = 0;
  // Past an end: clamp, wrap or turn, as often as the step needs.
  for (int guard = 0; guard < 64 && (d > len || d < 0.f); ++guard) {
    const bool pastEnd = d > len;
    (pastEnd ? ends : beginnings)++;
    if (wrapMode == SplineWrapMode::Clamp) {
      d = std::clamp(d, 0.f, len);
    } else if (wrapMode == SplineWrapMode::Loop) {
      d += pastEnd ? -len : len;
    } else {
      // Reflects the overshoot: on a length of 10, 13 becomes 7 and -3 becomes 3.
      d = pastEnd ? 2.f * len - d : -d;
      direction = direction == FollowDirection::Forward ? FollowDirection::Backward : FollowDirection::Forward;
    }
  }
  const bool wasAtEnd = atEnd_;
  percent_ = s->PercentAtDistance(d);
  // Stays set while clamped moves keep landing on an end; a move of zero clears it.
  atEnd_ = wrapMode == SplineWrapMode::Clamp && (d >= len || d <= 0.f) && distance != 0.f;
  if (wrapMode == SplineWrapMode::Clamp) {
    // Landing exactly on an end counts too, and a clamped follower reports once.
    if (d >= len && forward) ends = 1;
    if (d <= 0.f && !forward) beginnings = 1;
    // Without this, a follower resting on the end would report it every frame.
    if (wasAtEnd) ends = beginnings = 0;
  }
  Apply();
  // Handlers run after Apply, so they see the new percent and transform.
  for (int i = 0; i < ends; ++i) onEndReached();
  for (int i = 0; i < beginnings; ++i) onBeginningReached();
}

void SplineFollower::Apply() {
  if (!spline) return;
  result_ = spline->Evaluate(percent_);
  if (applyPosition) transform()->SetPosition(result_.position);
  if (applyRotation) {
    const bool back = direction == FollowDirection::Backward;
    // Travelling backward, the object faces the way it moves but keeps the same up.
    transform()->SetRotation(back ? LookRotation(-result_.forward, result_.up) : result_.rotation);
  }
}

}  // namespace engine
