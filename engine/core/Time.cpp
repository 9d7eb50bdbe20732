/*
 * One flag, inFixed_, makes deltaTime and time read either the fixed-step clock or the frame
 * clock, while the unscaled readers ignore it.
 */
#include "engine/core/Time.h"

namespace engine {

float Time::deltaTime() { return inFixed_ ? fixedDelta_ : delta_; }
float Time::unscaledDeltaTime() { return unscaledDelta_; }
float Time::time() { return static_cast<float>(inFixed_ ? fixedTime_ : time_); }
float Time::unscaledTime() { return static_cast<float>(unscaledTime_); }

void Time::Reset() {
  delta_ = unscaledDelta_ = 0;
  timeScale_ = 1;
  fixedDelta_ = 0.02f;
  time_ = unscaledTime_ = fixedTime_ = fixedAccumulator_ = 0;
  frameCount_ = 0;
  inFixed_ = false;
}

}  // namespace engine
