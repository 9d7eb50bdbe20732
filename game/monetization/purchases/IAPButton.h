#pragma once
#include <memory>

#include "game/monetization/framework/ButtonBase.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

// A buy button: the configured action and haptic, then the product's purchase.
class IAPButton : public UI::Runtime::ButtonBase {
 public:
  std::shared_ptr<IAPDataHolderBase> dataHolderBase;
  void OnClick() override;
};

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
