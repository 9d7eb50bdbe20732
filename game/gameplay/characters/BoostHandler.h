#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Kvh::Actions::Movement {
class CharacterControllerMovementBase;
}
namespace Kvh::Entity::Collectibles::Collectors {
class ICharacterCollectibleHandler;
}
namespace Kvh::Entity::Passables {
class ICharacterPassableHandler;
}

namespace Kvh::Utility {

// On the player's runner: boosts bought or earned outside the race become
// extra blocks at its start, or extra speed in the bonus scene.
class BoostHandler : public engine::Behaviour {
 public:
  // 1: the next race starts with kCastleRewardBlocks extra blocks.
  static constexpr const char* kStartWithCastleReward = "StartWithCastleReward";
  // 1: the next start boost gives kStartBoost25Blocks instead of kStartBoostBlocks.
  static constexpr const char* kStartWith25 = "StartWith25";
  static constexpr const char* kBonusScene = "BonusScene";
  static constexpr int kCastleRewardBlocks = 5;
  static constexpr int kStartBoostBlocks = 10;
  static constexpr int kStartBoost25Blocks = 25;
  static constexpr int kReviveBlocks = 10;

  engine::Ref<Entity::Passables::ICharacterPassableHandler> _passableHandler;
  engine::Ref<Actions::Movement::CharacterControllerMovementBase> _movement;
  engine::Ref<Entity::Collectibles::Collectors::ICharacterCollectibleHandler> _collectibleHandler;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnBoost();
  void OnMinigameBoost(int count);
  void OnReviveChoice(bool revived);
  void AddBlocks(int count);
  engine::Routine CastleReward();
  engine::Routine StartBoost();
  engine::Routine CancelBoost();
  static bool InBonusScene();

  bool reviveSubscribed_ = false;
};

}  // namespace Kvh::Utility
