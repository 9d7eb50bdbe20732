#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The bundle offers by the player's status: a paying player (no-ads owned)
// sees other bundles than one who is not.
class IapChanges : public engine::Behaviour {
 public:
  // The paying bundle that stays as it is until its own product is bought.
  static constexpr int kMagicianSlot = 3;
  static constexpr const char* kMagicianKey = "IAPMagician Bundle";

  bool payingUser = false;
  std::vector<engine::Ref<engine::GameObject>> nonPayingUserBundles;
  std::vector<engine::Ref<engine::GameObject>> payingUserBundles;

  void EnableBundle();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::EventToken purchase_;
};
