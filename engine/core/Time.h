#pragma once

namespace engine {

// Frame clocks, advanced by Application::Step. Game time stops at time scale
// 0; unscaled (real) time does not.
class Time {
 public:
  static float deltaTime();          // scaled; the fixed step inside FixedUpdate
  static float unscaledDeltaTime();
  static float time();               // scaled time since start
  static float unscaledTime();
  static float realtimeSinceStartup() { return unscaledTime(); }
  static float fixedDeltaTime() { return fixedDelta_; }
  static void SetFixedDeltaTime(float v) { fixedDelta_ = v; }
  static float fixedTime() { return static_cast<float>(fixedTime_); }
  static float timeScale() { return timeScale_; }
  static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  static int frameCount() { return frameCount_; }
  static bool inFixedTimeStep() { return inFixed_; }
  static double timeAsDouble() { return time_; }
  static double unscaledTimeAsDouble() { return unscaledTime_; }
  // Largest scaled delta one frame may advance.
  static constexpr float maximumDeltaTime = 0.3333333f;

 private:
  friend class Application;
  static void Reset();
  static inline float delta_ = 0, unscaledDelta_ = 0, timeScale_ = 1, fixedDelta_ = 0.02f;
  static inline double time_ = 0, unscaledTime_ = 0, fixedTime_ = 0, fixedAccumulator_ = 0;
  static inline int frameCount_ = 0;
  static inline bool inFixed_ = false;
};

}  // namespace engine
