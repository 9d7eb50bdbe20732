#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "game/monetization/purchases/IAPEventData.h"

// Sends a "Bought" design event for every purchase success (the product's
// asset name) and for every coin or ticket element of a pack ("Coin500").
// Lives on a kept boot object.
class DesingIAPListener : public engine::Behaviour {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnIAPEvent(MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPEventData data);
  void OnElementBought(const std::string& element, int amount);
};
