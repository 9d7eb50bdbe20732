#pragma once
#include "engine/core/RunReset.h"
#include "game/gameplay/world/CollectibleBase.h"

namespace Kvh::Entity::Collectibles {

// The race block: taken by its own colour, when grey, or by anyone in
// rainbow mode; puffs when its colour is handed to another runner.
class MainCollectible : public CollectibleBase {
 public:
  // Played when the start colour changes.
  Effects::IEffect* puff = nullptr;

  static bool IsRainbow() { return isRainbow_; }
  static void SetIsRainbow(bool on) { isRainbow_ = on; }

  bool CheckAvailable(engine::Color runnerColor, bool includeGray) override;
  using CollectibleBase::CheckAvailable;
  void SetStartColor(engine::Color newColor, std::shared_ptr<engine::Material> material) override;
  void ReturnStartPosition(int stageIndex) override;
  // Shows the first mesh renderer below the block.
  void EnableRenderers();

 private:
  static inline bool isRainbow_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.MainCollectible", [] { isRainbow_ = false; }};
};

}  // namespace Kvh::Entity::Collectibles
