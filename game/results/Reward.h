#pragma once
#include <memory>

namespace Kvh::Unlockables {
struct UnlockableObjectBase;
}  // namespace Kvh::Unlockables

// What one opened chest gave: coins, or a character.
struct Reward {
  float coinAmount = 0.f;
  std::shared_ptr<Kvh::Unlockables::UnlockableObjectBase> collectableObject;
  int collectibleIndex = -1;
};
