#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/spline/SplineComputer.h"

namespace engine {

enum class FollowDirection { Forward, Backward };
// What happens at the end of an open path: stop there, jump back to the
// other end, or turn round.
enum class SplineWrapMode { Clamp, Loop, PingPong };

// Moves its transform along a spline at `followSpeed` units per second of
// game time, every frame while `follow` is on.
class SplineFollower : public Behaviour {
 public:
  Ref<SplineComputer> spline;
  float followSpeed = 1.f;
  FollowDirection direction = FollowDirection::Forward;
  SplineWrapMode wrapMode = SplineWrapMode::Clamp;
  bool follow = true;
  bool applyPosition = true;
  bool applyRotation = true;

  // Raised on reaching percent 1 moving forward / percent 0 moving backward:
  // once when clamped, on every wrap or turn otherwise.
  Event<> onEndReached;
  Event<> onBeginningReached;

  double GetPercent() const { return percent_; }
  // Jumps there now (the transform follows at once).
  void SetPercent(double percent);
  float GetDistance() const;
  void SetDistance(float distance);
  void Restart(double percent = 0.0) { SetPercent(percent); }
  // Moves along by a distance now, with the wrap rules (negative goes back).
  void Move(float distance);
  const SplineSample& result() const { return result_; }

  void Update() override;

 private:
  void Apply();
  double percent_ = 0.0;
  bool atEnd_ = false;
  SplineSample result_;
};

}  // namespace engine
