#pragma once
#include "game/monetization/purchases/IAPEventType.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

struct IAPDataHolderBase;

// One purchase event: what happened, to which product.
struct IAPEventData {
  IAPEventType EventType = IAPEventType::Click;
  ::MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPDataHolderBase* IAPDataHolderBase = nullptr;
};

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
