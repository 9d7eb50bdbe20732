/*
 * Runs the shared click handling first, then requests the purchase if a product is set.
 */
#include "game/monetization/purchases/IAPButton.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

void IAPButton::OnClick() {
  ButtonBase::OnClick();
  if (dataHolderBase) dataHolderBase->RequestPurchase();
}

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
