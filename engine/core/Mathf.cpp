/*
 * Implements the scalar helpers that need more than a one-line body. The angle functions build on
 * one another: MoveTowardsAngle and LerpAngle take the short way round from DeltaAngle, which
 * wraps with Repeat. The integer roundings end in SaturatingInt. No state is kept here; the
 * spring's velocity stays with the caller.
 */
#include "engine/core/Mathf.h"

#include <algorithm>
#include <climits>

namespace engine {
namespace {
// Float to int without undefined behaviour: out-of-range values saturate.
int SaturatingInt(float f) {
  // NaN fails both range tests below and would reach the cast, which is undefined for it.
  if (std::isnan(f)) return 0;
  // INT_MAX has no exact float, so the test is against 2^31 itself; the next float down,
  // 2147483520, still fits.
  if (f >= 2147483648.0f) return INT_MAX;
  if (f < -2147483648.0f) return INT_MIN;
  return static_cast<int>(f);
}
}  // namespace

bool Mathf::Approximately(float a, float b) {
  return std::fabs(b - a) < Max(1e-6f * Max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  // The result is not wrapped: 350 towards 10 by 15 gives 365.
  return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
  // From 10 to 350 the wrapped difference is 340, which becomes -20 below.
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
  return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Repeat(float t, float length) {
  if (!(length > 0.0f)) return 0.0f;
  // Floor, unlike truncation, wraps negatives upward: Repeat(-30, 360) is -30 + 360 = 330. The
  // clamp absorbs rounding error.
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  // With t = 5 and length = 3, the wrapped t stays 5 and the result is 3 - 2 = 1.
  return length - std::fabs(t - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = Max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Polynomial fit of exp(-x), good for the small x of a frame step.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  const float originalTarget = target;
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  // Caps the speed by pulling the working target to within maxChange of current.
  target = current - change;

  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;

  // Never overshoot the real target.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    // Rising, both tests are true once past the target; falling, both are false.
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

float Mathf::Min(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : std::min(values);
}
int Mathf::Min(std::initializer_list<int> values) {
  return values.size() == 0 ? 0 : std::min(values);
}
float Mathf::Max(std::initializer_list<float> values) {
  return values.size() == 0 ? 0.0f : std::max(values);
}
int Mathf::Max(std::initializer_list<int> values) {
  return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Round(float f) {
  if (!std::isfinite(f)) return f;
  const float lower = std::floor(f);
  const float fraction = f - lower;  // exact for floats
  if (fraction < 0.5f) return lower;
  if (fraction > 0.5f) return lower + 1.0f;
  // A tie goes to the even side, also below zero: -2.5 has lower = -3, which is odd, so it gives
  // -2.
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

int Mathf::RoundToInt(float f) { return SaturatingInt(Round(f)); }
int Mathf::FloorToInt(float f) { return SaturatingInt(std::floor(f)); }
int Mathf::CeilToInt(float f) { return SaturatingInt(std::ceil(f)); }

}  // namespace engine
