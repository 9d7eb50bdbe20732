#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Kvh::Unlockables {

enum class UnlockableType { Character = 0, Collectible = 1, Color = 2 };
enum class UnlockStatus { Locked = 0, Unlocked = 1, Selected = 2 };

// The enumeration name, as used in the preference keys.
inline std::string NameOf(UnlockableType t) {
  switch (t) {
    case UnlockableType::Character: return "Character";
    case UnlockableType::Collectible: return "Collectible";
    case UnlockableType::Color: return "Color";
  }
  return "Character";
}

// Status names are the save format.
inline std::string NameOf(UnlockStatus s) {
  switch (s) {
    case UnlockStatus::Locked: return "Locked";
    case UnlockStatus::Unlocked: return "Unlocked";
    case UnlockStatus::Selected: return "Selected";
  }
  return "Locked";
}

// Nothing for a text that names no status.
inline std::optional<UnlockStatus> ParseStatus(std::string_view text) {
  if (text == "Locked") return UnlockStatus::Locked;
  if (text == "Unlocked") return UnlockStatus::Unlocked;
  if (text == "Selected") return UnlockStatus::Selected;
  return std::nullopt;
}

}  // namespace Kvh::Unlockables
