/*
 * Keeps one on/off switch and journals each pulse together with its state. A switch that is off
 * does not drop the pulse: the entry is still written, with felt = false.
 */
#include "platform/LocalHaptics.h"

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "platform/Journal.h"

namespace platform {
namespace {
constexpr const char* kService = "haptics";

const char* Name(HapticType t) {
  switch (t) {
    case HapticType::LightImpact: return "LightImpact";
    case HapticType::MediumImpact: return "MediumImpact";
    case HapticType::HeavyImpact: return "HeavyImpact";
    case HapticType::Selection: return "Selection";
    case HapticType::Vibrate: return "Vibrate";
  }
  return "?";
}
}  // namespace

// The setting is read only here; later changes come through SetHapticsActive and are not written
// back to it.
LocalHaptics::LocalHaptics() : active_(engine::Settings::GetBool("platform.haptics.active", true)) {}

void LocalHaptics::SetHapticsActive(bool active) {
  Journal::Append(kService, "set-active", {{"active", active}});
  active_ = active;
}

bool LocalHaptics::HapticsActive() {
  Journal::AppendQuery(kService, "is-active", {{"result", active_}});
  return active_;
}

void LocalHaptics::Haptic(HapticType type) {
  Journal::Append(kService, "haptic", {{"type", Name(type)}, {"felt", active_}});
}

}  // namespace platform
