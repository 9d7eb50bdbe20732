#pragma once
#include <string>

#include "game/monetization/purchases/IAPDataHolderBase.h"

namespace Purchases {

// A bundle of characters and block skins with a coin gift.
//
// JSON: the product's fields and {"cashGiftAmount": n, "bundleName": "<under Bundles/CharacterBundles/>"}
struct CharacterBundleIAPDataHolder : MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPDataHolderBase {
  static constexpr int kBundleTickets = 10;

  int cashGiftAmount = 0;
  std::string bundleName;

  void OnSuccess(bool restored = false) override;
  bool IsVisible() const override;
  void SetVisible(bool visible) override;
  // Unlocks the bundle's items; a purchase also counts them for the
  // achievements, a restore only makes sure they are there.
  virtual void Unlock(bool restored = false);

  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Purchases
