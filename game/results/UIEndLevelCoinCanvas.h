#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class CoinManager;
class UICoinCounter;

// A fixed coin reward counted down into coin images. The reward is stored
// in the balance once, when it is collected; the images then carry its
// shares to the scene's coin counter while the text counts down.
class UIEndLevelCoinCanvas : public engine::Behaviour {
 public:
  static constexpr float kStepSeconds = 0.05f;

  int coinAmount = 100;
  int animatedCoinAmount = 30;
  std::string coinImage = "UI/CoinImage";
  engine::Ref<engine::GameObject> container;
  engine::Ref<engine::GameObject> particleCanvas;
  engine::Ref<engine::Text> coinAmountText;
  engine::Ref<engine::Text> perfectText;
  engine::Ref<engine::Button> collectButton;
  engine::Ref<UICoinCounter> coinCounter;
  engine::Ref<CoinManager> coinManager;
  // The reward has been stored.
  bool collected = false;

  void CollectCoins();

 protected:
  void Start() override;

 private:
  engine::Routine CountDown();
};
