/*
 * Implements vector and quaternion helpers on top of glm, adding handling for inputs where the
 * plain formula would divide by zero or leave acos's domain. Clamped interpolations limit t and
 * then usually defer to an unclamped form. Rotations build on AngleAxis and FromToRotation, with
 * AnyPerpendicular supplying an axis when two directions are opposite. The functions hold no
 * state; SmoothDamp's velocity belongs to the caller.
 */
#include "engine/core/VectorMath.h"

#include <algorithm>
#include <cmath>
#include <glm/gtx/quaternion.hpp>

#include "engine/core/Mathf.h"

namespace engine {
namespace {
constexpr float kNormalizeEpsilon = 1e-5f;
constexpr float kAngleEpsilonSqr = 1e-15f;

// Any unit vector perpendicular to the unit vector v.
Vector3 AnyPerpendicular(const Vector3& v) {
  // The helper must not be nearly parallel to v, or the cross product would vanish. For v = (1, 0,
  // 0) it is up, giving (0, 0, 1).
  const Vector3 helper = std::fabs(v.x) < 0.9f ? Vec3Right() : Vec3Up();
  return glm::normalize(glm::cross(v, helper));
}

float WrapDegrees(float deg) {
  float w = Mathf::Repeat(deg, 360.0f);
  // A tiny negative angle can round to 360 when wrapped; turning that into 0 keeps the range [0,
  // 360).
  if (w >= 360.0f) w = 0.0f;
  return w == 0.0f ? 0.0f : w;  // no -0
}
}  // namespace

Vector3 Normalized(const Vector3& v) {
  const float m = glm::length(v);
  return m > kNormalizeEpsilon ? v / m : Vec3Zero();
}

Vector2 Normalized(const Vector2& v) {
  const float m = glm::length(v);
  return m > kNormalizeEpsilon ? v / m : Vec2Zero();
}

Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
  const float sqr = SqrMagnitude(v);
  // Comparing squares saves the root unless v is shortened: (3, 4, 0) with limit 2.5 has 25 > 6.25
  // and is scaled by 0.5.
  if (sqr <= maxLength * maxLength) return v;
  return v * (maxLength / std::sqrt(sqr));
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
  const Vector3 delta = target - current;
  const float sqr = SqrMagnitude(delta);
  // The zero test prevents a division by zero below. A negative maxDistanceDelta never lands here
  // otherwise and moves away from the target.
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta) {
  const Vector2 delta = target - current;
  const float sqr = SqrMagnitude(delta);
  if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) {
    return target;
  }
  return current + delta * (maxDistanceDelta / std::sqrt(sqr));
}

Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
Vector2 Lerp(const Vector2& a, const Vector2& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Slerp(const Vector3& a, const Vector3& b, float t) {
  t = Mathf::Clamp01(t);
  const float lengthA = glm::length(a);
  const float lengthB = glm::length(b);
  // A vector this short has no direction to rotate, so blend linearly.
  if (lengthA < kNormalizeEpsilon || lengthB < kNormalizeEpsilon) return LerpUnclamped(a, b, t);
  const Vector3 dirA = a / lengthA;
  const Vector3 dirB = b / lengthB;
  // Length and direction are blended separately: (2, 0, 0) to (0, 4, 0) at t = 0.5 gives length 3
  // at 45 degrees, about (2.12, 2.12, 0).
  const float length = lengthA + (lengthB - lengthA) * t;
  const float cosAngle = std::clamp(glm::dot(dirA, dirB), -1.0f, 1.0f);
  const float angle = std::acos(cosAngle);
  if (angle < 1e-5f) return Normalized(LerpUnclamped(dirA, dirB, t)) * length;
  // Opposite directions have no unique plane; any perpendicular axis will do.
  const Vector3 cross = glm::cross(dirA, dirB);
  const Vector3 axis = SqrMagnitude(cross) > 1e-12f ? glm::normalize(cross) : AnyPerpendicular(dirA);
  return glm::angleAxis(angle * t, axis) * dirA * length;
}

float Angle(const Vector3& from, const Vector3& to) {
  const float denominator = std::sqrt(SqrMagnitude(from) * SqrMagnitude(to));
  if (denominator < kAngleEpsilonSqr) return 0.0f;
  // Rounding can push the cosine slightly past 1, where acos returns NaN.
  const float cosAngle = std::clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
  return std::acos(cosAngle) * Mathf::Rad2Deg;
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
  // The axis only picks the sign; the size is the full angle between the vectors. From +X to +Z
  // about +Y gives -90.
  return Angle(from, to) * Mathf::Sign(glm::dot(axis, glm::cross(from, to)));
}

Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
  const float sqr = SqrMagnitude(planeNormal);
  if (sqr < Mathf::Epsilon) return v;
  // Dividing by the squared length allows a normal of any length: (1, 2, 3) with normal (0, 2, 0)
  // gives (1, 0, 3).
  return v - planeNormal * (glm::dot(v, planeNormal) / sqr);
}

Vector3 Project(const Vector3& v, const Vector3& onNormal) {
  const float sqr = SqrMagnitude(onNormal);
  if (sqr < Mathf::Epsilon) return Vec3Zero();
  return onNormal * (glm::dot(v, onNormal) / sqr);
}

Vector3 Reflect(const Vector3& direction, const Vector3& normal) {
  return direction - 2.0f * glm::dot(normal, direction) * normal;
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& targetIn, Vector3& currentVelocity,
                   float smoothTime, float maxSpeed, float deltaTime) {
  // Written as a negation so that a NaN deltaTime also returns here, leaving the velocity
  // untouched.
  if (!(deltaTime > 0.0f)) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  // Approximates exp(-x); x = 1 gives about 0.368. It stays between 0 and 1 for positive x, so
  // large steps still settle.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

  Vector3 change = current - targetIn;
  const float maxChange = maxSpeed * smoothTime;
  const float sqr = SqrMagnitude(change);
  // Limits the distance the spring sees, and with it the speed: maxSpeed 10 and smoothTime 0.5 cap
  // it at 5.
  if (sqr > maxChange * maxChange) change *= maxChange / std::sqrt(sqr);
  const Vector3 target = current - change;

  const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  Vector3 output = target + (change + temp) * decay;

  // Never overshoot the real target.
  if (glm::dot(targetIn - current, output - targetIn) > 0.0f) {
    // The positive dot product means output lies beyond targetIn as seen from current. Clearing
    // the velocity lets the next call start at rest.
    output = targetIn;
    currentVelocity = Vec3Zero();
  }
  return output;
}

Quaternion AngleAxis(float deg, const Vector3& axis) {
  const float length = glm::length(axis);
  if (length < kNormalizeEpsilon) return QuatIdentity();
  return glm::angleAxis(deg * Mathf::Deg2Rad, axis / length);
}

Quaternion Euler(float x, float y, float z) {
  return AngleAxis(y, Vec3Up()) * AngleAxis(x, Vec3Right()) * AngleAxis(z, Vec3Forward());
}

Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

Vector3 EulerAngles(const Quaternion& qIn) {
  // For R = Ry * Rx * Rz: m12 = -sin x, (m02, m22) = cos x (sin y, cos y),
  // (m10, m11) = cos x (sin z, cos z). glm matrices are m[column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
  const float m12 = m[2][1];
  float x, y, z;
  // The limit corresponds to about 89.74 degrees; beyond it x snaps to +-90.
  if (std::fabs(m12) < 0.99999f) {
    x = std::asin(-m12);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: y and z turn about the same axis, so put it all in y.
    x = m12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
    // With z taken as 0, the matrix's first column is (cos y, 0, -sin y), which still determines
    // y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const float length = glm::length(forward);
  if (length < kNormalizeEpsilon) return QuatIdentity();
  const Vector3 z = forward / length;
  const Vector3 side = glm::cross(up, z);
  const float sideLength = glm::length(side);
  if (sideLength < kNormalizeEpsilon) return FromToRotation(Vec3Forward(), z);
  const Vector3 x = side / sideLength;
  // z and x are already perpendicular unit vectors, so y needs no normalising. It replaces up,
  // which may be tilted against forward.
  const Vector3 y = glm::cross(z, x);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

Quaternion FromToRotation(const Vector3& a, const Vector3& b) {
  const Vector3 from = Normalized(a);
  const Vector3 to = Normalized(b);
  if (from == Vec3Zero() || to == Vec3Zero()) return QuatIdentity();
  const float cosAngle = glm::dot(from, to);
  // Opposite directions have no unique shortest arc, so make a half turn about any perpendicular
  // axis.
  if (cosAngle < -0.99999f) return glm::angleAxis(Mathf::PI, AnyPerpendicular(from));
  return glm::rotation(from, to);
}

Quaternion QuatSlerp(const Quaternion& a, const Quaternion& b, float t) {
  return QuatSlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion QuatSlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  return glm::normalize(glm::slerp(a, b, t));
}

Quaternion QuatLerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  // q and -q are the same rotation; flipping the sign picks the shorter way round.
  const Quaternion end = glm::dot(a, b) < 0.0f ? -b : b;
  return glm::normalize(a * (1.0f - t) + end * t);
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = QuatAngle(from, to);
  if (angle == 0.0f) return to;
  // The share of the turn to make: 30 of 90 degrees gives t = 1/3.
  const float t = std::min(1.0f, maxDegreesDelta / angle);
  if (t >= 1.0f) return to;
  return QuatSlerpUnclamped(from, to, t);
}

float QuatAngle(const Quaternion& a, const Quaternion& b) {
  // The dot product is the cosine of half the angle, hence the doubling below, and its sign is
  // irrelevant because q equals -q as a rotation. The cut-off reads angles under about 0.16
  // degrees as 0, so RotateTowards snaps to its target there.
  const float d = std::min(std::fabs(glm::dot(a, b)), 1.0f);
  if (d > 1.0f - 1e-6f) return 0.0f;
  return std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

}  // namespace engine
