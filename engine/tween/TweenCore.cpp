/*
 * Moves one timeline through delay, start, loops and completion, turning positions into virtual
 * calls that show the values. Advance feeds frame time to Goto, which does the start-up, walks
 * over loop boundaries and raises the callbacks; CompleteNow and Kill end the timeline early. A
 * callback may kill the tween, so killed_ is read again before more work is done after one.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/tween/Easing.h"

namespace engine::detail {
namespace {
// Loops crossed one by one in a single update; beyond this (a tiny loop and a
// long frame) the intermediate loops are skipped.
constexpr int kMaxLoopsPerUpdate = 1000;
}  // namespace

// The flag separates a target that is no Object, which counts as alive for good, from an Object
// that has since been freed.
void TweenCore::SetTarget(const void* key, const Object* object) {
  targetKey_ = key;
  hasTargetLife_ = object != nullptr;
  targetLife_ = object ? object->life() : nullptr;
}

void TweenCore::SetLink(const Object* object) {
  hasLinkLife_ = object != nullptr;
  linkLife_ = object ? object->life() : nullptr;
}

bool TweenCore::TargetAlive() const {
  if (hasTargetLife_ && !(targetLife_ && targetLife_->object)) return false;
  if (hasLinkLife_ && !(linkLife_ && linkLife_->object)) return false;
  return true;
}

float TweenCore::fullDuration() const {
  if (loops < 0) return std::numeric_limits<float>::infinity();
  return duration_ * static_cast<float>(std::max(loops, 1));
}

// Capping at 1e9 keeps the cast to int in range. With duration 2 and 3 loops, position 5 gives 2
// and position 6 gives 3.
int TweenCore::completedLoops() const {
  if (duration_ <= 0) return complete_ ? std::max(loops, 1) : 0;
  int n = static_cast<int>(std::min(position_ / duration_, 1e9f));
  if (loops >= 0) n = std::min(n, std::max(loops, 1));
  return n;
}

// An index, not a count: with duration 2 and 3 loops, position 6 gives 2, so the end shows the
// last loop at full length. Callers rule out a zero duration first, since this divides by it.
int TweenCore::LoopAt(float position) const {
  int loop = static_cast<int>(std::min(std::floor(position / duration_), 1e9f));
  if (loops >= 0) loop = std::min(loop, std::max(loops, 1) - 1);
  return std::max(loop, 0);
}

// Reversal comes before the ease, so a backward loop retraces the same curve: duration 2, loop 1,
// t 0.5 gives p 0.75.
float TweenCore::Shape(int loop, float t) const {
  float p = duration_ > 0 ? std::clamp(t / duration_, 0.f, 1.f) : 1.f;
  if (loopType == LoopType::Yoyo && loop % 2 == 1) p = 1.f - p;
  return Easing::Evaluate(ease, p);
}

void TweenCore::Fire(const Callback& cb) const {
  if (!cb) return;
  Callback copy = cb;
  const Object* owner = hasTargetLife_ && targetLife_ ? targetLife_->object : nullptr;
  SafeCall(owner, "tween callback", copy);
}

void TweenCore::Advance(float dt) {
  if (killed_ || sequenced_ || !playing_ || complete_) return;
  if (!TargetAlive()) {
    KillSilently();
    return;
  }
  if (dt <= 0) return;
  if (!delayDone_) {
    delayElapsed_ += dt;
    if (delayElapsed_ < delay) return;
    // Time beyond the delay is played in the same frame: delay 0.2 with 0.25 elapsed leaves 0.05.
    dt = delayElapsed_ - delay;
    delayDone_ = true;
  }
  Goto(position_ + dt, true);
  if (complete_ && autoKill && !killed_) Kill(false);
}

void TweenCore::Goto(float position, bool events) {
  if (killed_) return;
  if (!TargetAlive()) {
    KillSilently();
    return;
  }
  position = std::clamp(position, 0.f, fullDuration());
  if (!startupDone_) {
    startupDone_ = true;
    Startup();
    if (killed_) return;
  }
  // Separate from startupDone_, because StartupNow may have read the values long before the first
  // Goto, and onStart must still run then.
  if (!started_) {
    started_ = true;
    if (events) Fire(onStart);
    if (killed_) return;
  }

  if (duration_ <= 0) {
    ApplyLoop(loops < 0 ? 0 : std::max(loops, 1) - 1, 0, events);
    position_ = 0;
    if (killed_) return;
    if (events) Fire(onUpdate);
    if (loops >= 0 && !complete_ && !killed_) {
      complete_ = true;
      if (events) Fire(onStepComplete);
      if (events && !killed_) Fire(onComplete);
    }
    return;
  }

  const bool forward = position >= position_;
  int fromLoop = LoopAt(position_);
  const int toLoop = LoopAt(position);
  bool crossEvents = events && forward;
  if (toLoop < fromLoop) {
    // Back over loop boundaries: start over and walk forward quietly.
    RewindContent();
    position_ = 0;
    fromLoop = 0;
    crossEvents = false;
  }
  if (toLoop - fromLoop > kMaxLoopsPerUpdate) fromLoop = toLoop - kMaxLoopsPerUpdate;
  // Each crossed loop is shown at its very end before the next begins, so its final value and its
  // onStepComplete are not lost in a long frame.
  for (int loop = fromLoop; loop < toLoop; ++loop) {
    ApplyLoop(loop, duration_, crossEvents);
    if (killed_) return;
    if (crossEvents) Fire(onStepComplete);
    if (killed_) return;
    WrapLoop(loop);
  }
  const float local = std::clamp(position - static_cast<float>(toLoop) * duration_, 0.f, duration_);
  ApplyLoop(toLoop, local, events && forward);
  position_ = position;
  if (killed_) return;
  if (events) Fire(onUpdate);
  if (killed_) return;
  // position was clamped to fullDuration(), so reaching the end compares equal exactly.
  const bool done = loops >= 0 && position >= fullDuration();
  if (done && !complete_) {
    complete_ = true;
    if (events) Fire(onStepComplete);
    if (events && !killed_) Fire(onComplete);
  } else if (!done) {
    complete_ = false;
  }
}

void TweenCore::CompleteNow() {
  if (killed_ || complete_) return;
  delayDone_ = true;
  if (loops >= 0) {
    Goto(fullDuration(), true);
    return;
  }
  // Endless loops complete at the end of the loop they are in.
  if (!TargetAlive()) {
    KillSilently();
    return;
  }
  if (!startupDone_) {
    startupDone_ = true;
    Startup();
  }
  if (!started_) {
    started_ = true;
    Fire(onStart);
  }
  if (killed_) return;
  const int loop = duration_ > 0 ? LoopAt(position_) : 0;
  ApplyLoop(loop, duration_, true);
  if (killed_) return;
  complete_ = true;
  Fire(onStepComplete);
  if (!killed_) Fire(onComplete);
}

void TweenCore::Kill(bool completeFirst) {
  if (killed_) return;
  if (completeFirst && !complete_) {
    CompleteNow();
    if (killed_) return;
  }
  // Set before any callback, so a Kill made from onKill returns at once. onKill has to fire before
  // Clear, which empties it.
  killed_ = true;
  playing_ = false;
  OnKilled(false);
  Fire(onKill);
  Clear();
}

void TweenCore::KillSilently() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  OnKilled(true);
  Clear();
}

void TweenCore::Clear() {
  onStart = onUpdate = onStepComplete = onComplete = onKill = nullptr;
  ReleaseContent();
}

void TweenCore::Rewind() {
  if (killed_) return;
  ResetToStart();
  if (killed_) return;
  position_ = 0;
  delayElapsed_ = 0;
  delayDone_ = false;
  complete_ = false;
}

// startupDone_ and started_ stay set, so a replay keeps the start values already read and does not
// run onStart again.
void TweenCore::ResetToStart() {
  if (killed_) return;
  if (startupDone_) {
    if (!TargetAlive()) {
      KillSilently();
      return;
    }
    RewindContent();
  }
  position_ = 0;
  complete_ = false;
}

void TweenCore::StartupNow() {
  if (killed_ || startupDone_) return;
  if (!TargetAlive()) {
    KillSilently();
    return;
  }
  startupDone_ = true;
  Startup();
}

}  // namespace engine::detail
