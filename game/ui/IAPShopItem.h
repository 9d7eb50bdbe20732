#pragma once
#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/monetization/purchases/IAPDataHolderBase.h"

namespace engine {
class Text;
}

namespace Kvh::UI {

// One offer card of the no-ads screen: its price by the price A/B group and
// its visibility by its product.
class IAPShopItem : public engine::Behaviour {
 public:
  // The price A/B group that shows the discount block.
  static constexpr int kDiscountGroup = 7;

  std::shared_ptr<MorvestaFramework::Monetization::In_App_Purchases::IAP::IAPDataHolderBase> _iapDataHolder;
  std::string itemAndroidID, itemIosID;
  engine::Ref<engine::Text> valueText;
  float itemValue = 2.99f;
  engine::Ref<engine::GameObject> defaultValue, discountValue;
  engine::Ref<engine::Text> oldValue, newValue;
  std::string allBundles;
  engine::Ref<engine::GameObject> purchasedImage;
  bool isNoAdsButton = false;

  void SetPurchased();
  // "$ 2.99" and the like.
  static std::string Price(float dollars);

 protected:
  void OnEnable() override;
};

}  // namespace Kvh::UI
