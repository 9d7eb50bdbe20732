#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Canvas;
class Text;
}  // namespace engine

// The end-of-level canvas: the normal panel for an ordinary level (with the
// win and loss result panels), the bonus panel, and the coin balance.
class EndCanvas : public engine::Behaviour {
 public:
  static inline engine::Ref<EndCanvas> instance;
  // Where the coin fly animation sends the coins.
  static inline engine::Ref<engine::Image> CoinImage;

  static constexpr float kPlaneDistance = 0.35f;

  engine::Ref<engine::Image> coinImage;
  engine::Ref<engine::Text> mainCashText;
  // The normal and the bonus panel (set by the scene; may be absent).
  engine::Ref<engine::GameObject> normalPanel;
  engine::Ref<engine::GameObject> bonusPanel;
  engine::Ref<engine::Canvas> canvas;

  // Last OpenCanvas: whether it was the bonus panel, and the result.
  bool isBonus = false;
  bool winOrLose = false;
  int openCount = 0;

  // Called once by the screen switcher when it is created: claims the
  // instance (a second canvas destroys its own object) and publishes the
  // coin image.
  void Init();
  // Shows the bonus panel, or stores the result, shows the normal panel,
  // binds the canvas to the main camera and asks for the "EndCanvas_Open"
  // interstitial.
  void OpenCanvas(bool isBonus, bool winOrLose);
  // Writes the stored balance into the main coin text.
  void SetCashText();
  void CanvasAssignCamera();
  // Asks for the "EndCanvas_Close" interstitial; for a control of the screen.
  void ShowInterstitial();
  void ClosePanels();
  void SetPanel(bool isBonus);

 protected:
  void Awake() override;
  void OnEnable() override;
};
