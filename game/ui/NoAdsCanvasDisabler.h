#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace Kvh::UI {

// The entry to the no-ads screen: hidden once nothing is left to buy (the
// all-bundles product owned, or all but one of the cards' products bought).
// Outside ticket mode only; it shows again with the next scene.
class NoAdsCanvasDisabler : public engine::Behaviour {
 public:
  std::string allBundles;

  void Check();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::EventToken finished_;
};

}  // namespace Kvh::UI
