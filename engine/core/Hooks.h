#pragma once
#include <cstdint>

namespace engine::hooks {
// The engine-called hooks a component's type overrides. A behaviour is on a
// frame pass, or hears a contact message, only when its type overrides it.
using Mask = uint16_t;
inline constexpr Mask kFixedUpdate = 1u << 0;
inline constexpr Mask kUpdate = 1u << 1;
inline constexpr Mask kLateUpdate = 1u << 2;
inline constexpr Mask kTriggerEnter = 1u << 3;
inline constexpr Mask kTriggerStay = 1u << 4;
inline constexpr Mask kTriggerExit = 1u << 5;
inline constexpr Mask kCollisionEnter = 1u << 6;
inline constexpr Mask kCollisionStay = 1u << 7;
inline constexpr Mask kCollisionExit = 1u << 8;
inline constexpr Mask kControllerHit = 1u << 9;
// Set on every behaviour, whatever it overrides.
inline constexpr Mask kBehaviour = 1u << 15;
inline constexpr Mask kTrigger = kTriggerEnter | kTriggerStay | kTriggerExit;
inline constexpr Mask kCollision = kCollisionEnter | kCollisionStay | kCollisionExit;
inline constexpr Mask kAll = 0xffffu;
}  // namespace engine::hooks
