#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The end-of-level canvas. So far only its registration; the result panels
// come with the results work.
class EndCanvas : public engine::Behaviour {
 public:
  static inline engine::Ref<EndCanvas> instance;
  // Where the coin fly animation sends the coins.
  static inline engine::Ref<engine::Image> CoinImage;

  engine::Ref<engine::Image> coinImage;

  // Called once by the screen switcher when it is created: claims the
  // instance (a second canvas destroys its own object) and publishes the
  // coin image.
  void Init();
};
