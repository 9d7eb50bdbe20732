#pragma once
#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/render/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace MorvestaFramework::Monetization::Ads::Interstitials {

// The countdown overlay that announces a mid-level interstitial. The overlay
// shown and hidden is the parent object of fillImage. One per race scene and
// the castle map; `instance` is the handler of the scene that made it last.
class AdCanvasHandler : public engine::Behaviour {
 public:
  static inline float countdownTime = 3;  // set by the shower from its config
  static inline engine::Ref<AdCanvasHandler> instance;
  static inline bool working = false;

  engine::Gradient _gradient;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::Image> fillImage;

  // Starts the countdown: whileCheck runs every frame of it, onDone at its
  // end. Nothing (onDone not run) without a live instance or while counting.
  static void ShowAd(std::function<void()> whileCheck, std::function<void()> onDone);
  // Stops the countdown and hides the overlay; nothing when idle.
  static void CloseAd();
  // "0:03": the seconds left, always two digits.
  static std::string CountdownText(int seconds);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Count(std::function<void()> whileCheck, std::function<void()> onDone);
  void SetOverlayActive(bool on);
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.AdCanvasHandler", [] {
    countdownTime = 3;
    instance = nullptr;
    working = false;
  }};
};

}  // namespace MorvestaFramework::Monetization::Ads::Interstitials
