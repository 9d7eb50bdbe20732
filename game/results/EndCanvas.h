#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// The end-of-level canvas. The result panels' looks come later; these are
// the states the level end relies on.
class EndCanvas : public engine::Behaviour {
 public:
  static inline engine::Ref<EndCanvas> instance;
  // Where the coin fly animation sends the coins.
  static inline engine::Ref<engine::Image> CoinImage;

  engine::Ref<engine::Image> coinImage;
  // The normal and the bonus panel (set by the scene; may be absent).
  engine::Ref<engine::GameObject> normalPanel;
  engine::Ref<engine::GameObject> bonusPanel;

  // Last OpenCanvas: whether it was the bonus panel, and the result.
  bool isBonus = false;
  bool winOrLose = false;
  int openCount = 0;

  // Called once by the screen switcher when it is created: claims the
  // instance (a second canvas destroys its own object) and publishes the
  // coin image.
  void Init();
  // Shows the bonus panel, or stores the result and shows the normal panel.
  void OpenCanvas(bool isBonus, bool winOrLose);
};
