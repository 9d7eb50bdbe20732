#pragma once
#include <memory>
#include <vector>

#include "game/monetization/purchases/CharacterBundleIAPDataHolder.h"

namespace Purchases {

// Every character bundle in one product, without their coin gifts.
//
// JSON: the product's fields and {"iapDataHolders": ["<path of a character bundle product>", ...]}
struct WholeBundleIAPDataHolder : MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPDataHolderBase {
  std::vector<std::shared_ptr<CharacterBundleIAPDataHolder>> iapDataHolders;

  void OnSuccess(bool restored = false) override;
  bool IsVisible() const override;
  void SetVisible(bool visible) override;
  void FromJson(const engine::JsonReader& r) override;
};

}  // namespace Purchases
