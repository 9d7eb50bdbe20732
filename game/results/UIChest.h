#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/results/Reward.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ChestManager;

// One chest of the room's grid: a tap spends a key on it, and after the
// opening it shows its reward card.
class UIChest : public engine::Behaviour {
 public:
  static constexpr float kOpenSeconds = 1.5f;

  engine::Ref<ChestManager> manager;
  engine::Ref<engine::GameObject> chestImage;
  engine::Ref<engine::GameObject> rewardCard;
  engine::Ref<engine::Text> rewardText;

  bool isOpen = false;
  Reward reward;

  void OnButtonPressed();

 private:
  engine::Routine ShowReward();
};
