#pragma once
#include <string>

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

}  // namespace Kvh::Unlockables
