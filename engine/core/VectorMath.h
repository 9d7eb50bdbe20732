#pragma once
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Vector and rotation helpers in the game's conventions: Y up, +Z forward,
// +X right (left-handed when read that way), angles in degrees. The quaternion
// algebra is glm's; only the axis names and Euler order are conventions.
namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

inline constexpr Vector3 Vec3Zero() { return {0, 0, 0}; }
inline constexpr Vector3 Vec3One() { return {1, 1, 1}; }
inline constexpr Vector3 Vec3Forward() { return {0, 0, 1}; }
inline constexpr Vector3 Vec3Back() { return {0, 0, -1}; }
inline constexpr Vector3 Vec3Up() { return {0, 1, 0}; }
inline constexpr Vector3 Vec3Down() { return {0, -1, 0}; }
inline constexpr Vector3 Vec3Right() { return {1, 0, 0}; }
inline constexpr Vector3 Vec3Left() { return {-1, 0, 0}; }
inline constexpr Vector2 Vec2Zero() { return {0, 0}; }
inline constexpr Vector2 Vec2One() { return {1, 1}; }
inline constexpr Vector2 Vec2Up() { return {0, 1}; }
inline constexpr Vector2 Vec2Right() { return {1, 0}; }
inline Quaternion QuatIdentity() { return {1, 0, 0, 0}; }

// ---- vectors ----
inline float Dot(const Vector3& a, const Vector3& b) { return glm::dot(a, b); }
inline float Dot(const Vector2& a, const Vector2& b) { return glm::dot(a, b); }
inline Vector3 Cross(const Vector3& a, const Vector3& b) { return glm::cross(a, b); }
// Component-wise product.
inline Vector3 Scale(const Vector3& a, const Vector3& b) { return a * b; }
inline float SqrMagnitude(const Vector3& v) { return glm::dot(v, v); }
inline float SqrMagnitude(const Vector2& v) { return glm::dot(v, v); }
inline float Magnitude(const Vector3& v) { return glm::length(v); }
inline float Magnitude(const Vector2& v) { return glm::length(v); }
inline float Distance(const Vector3& a, const Vector3& b) { return glm::length(a - b); }
inline float Distance(const Vector2& a, const Vector2& b) { return glm::length(a - b); }

// Unit vector along v; vectors shorter than 1e-5 give zero (glm would give NaN).
Vector3 Normalized(const Vector3& v);
Vector2 Normalized(const Vector2& v);
// v shortened to at most maxLength.
Vector3 ClampMagnitude(const Vector3& v, float maxLength);
// Steps towards target by at most maxDistanceDelta, landing on it exactly.
Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
Vector2 MoveTowards(const Vector2& current, const Vector2& target, float maxDistanceDelta);
Vector3 Lerp(const Vector3& a, const Vector3& b, float t);  // t clamped to [0, 1]
Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
inline Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) { return a + (b - a) * t; }
// Rotates direction and interpolates length (t clamped); treats a and b as
// directions, not points.
Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
// Unsigned angle in degrees, [0, 180]; 0 if either vector is zero.
float Angle(const Vector3& from, const Vector3& to);
// Angle with the sign of the turn about axis (positive: from turns to `to`
// the way AngleAxis(+deg, axis) turns).
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
// v minus its part along planeNormal (which need not be unit length).
Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
// v's part along onNormal; zero when onNormal is zero.
Vector3 Project(const Vector3& v, const Vector3& onNormal);
// direction mirrored about the plane with unit normal `normal`.
Vector3 Reflect(const Vector3& direction, const Vector3& normal);
// Critically damped spring towards target, per Mathf::SmoothDamp. A step with
// deltaTime <= 0 changes nothing.
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                   float smoothTime, float maxSpeed, float deltaTime);

// ---- rotations ----
// Rotation of deg degrees about axis (normalised here; a zero axis gives identity).
Quaternion AngleAxis(float deg, const Vector3& axis);
// Degrees about each axis, applied z first, then x, then y:
// AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).
Quaternion Euler(float x, float y, float z);
Quaternion Euler(const Vector3& degrees);
// The inverse of Euler, each angle in [0, 360). At x = +-90 (gimbal lock) z is 0.
Vector3 EulerAngles(const Quaternion& q);
// Rotation taking +Z to forward with +Y as close to up as possible. A zero
// forward gives identity; forward parallel to up turns straight from +Z.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vec3Up());
// Shortest rotation taking direction a to direction b.
Quaternion FromToRotation(const Vector3& a, const Vector3& b);
// Spherical / normalised-linear interpolation on the short path, t clamped.
Quaternion QuatSlerp(const Quaternion& a, const Quaternion& b, float t);
Quaternion QuatSlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
Quaternion QuatLerp(const Quaternion& a, const Quaternion& b, float t);
// Turns from towards to by at most maxDegreesDelta, landing on to exactly.
Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
// Angle in degrees between two rotations, [0, 180].
float QuatAngle(const Quaternion& a, const Quaternion& b);
inline Quaternion Inverse(const Quaternion& q) { return glm::inverse(q); }
// q applied to v (q * v).
inline Vector3 Rotate(const Quaternion& q, const Vector3& v) { return q * v; }

}  // namespace engine
