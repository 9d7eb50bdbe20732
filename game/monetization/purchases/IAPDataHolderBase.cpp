/*
 * Gives store products their shared behaviour: choosing the id, requesting the purchase, reacting
 * to success and reading the fields. RequestPurchase reports the click and calls the publisher's
 * SDK, whose answer can raise only Fail from here; Success comes from OnSuccess.
 */
#include "game/monetization/purchases/IAPDataHolderBase.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/purchases/IAPEventChannel.h"
#include "game/ui/TicketWallet.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {

std::string IAPDataHolderBase::GetBundleID() const {
  // A filled-in override wins; left out of the JSON it is empty, and the default id is used.
  return androidOverridedBundleID.empty() ? defaultBundleID : androidOverridedBundleID;
}

void IAPDataHolderBase::RequestPurchase() {
  platform::GameAnalytics().NewDesignEvent(gaEventName + ":Click");
  IAPEventChannel::InvokeEvent({IAPEventType::Click, this});
  const std::string id = GetBundleID();
  // The callback holds a plain pointer to this product, which must therefore outlive the store's
  // answer.
  platform::Publisher().BuyProduct(id, [this, id](const std::string& productId, bool purchased, const std::string&) {
    // Success is granted from the receipt; an answer for another product is
    // not this purchase's.
    if (!purchased && productId == id) IAPEventChannel::InvokeEvent({IAPEventType::Fail, this});
  });
}

void IAPDataHolderBase::OnSuccess(bool) {
  if (productType != IAPProductType::NonConsumable) SetVisible(false);
  // The bundle holders call this method before they pay, so Success goes out ahead of their coins,
  // tickets and unlocks.
  IAPEventChannel::InvokeEvent({IAPEventType::Success, this});
}

bool IAPDataHolderBase::IsVisible() const {
  // Hidden from no-ads owners unless the China build setting is on.
  return !Common::NoAdsChecker::isNoAds || platform::Publisher().Settings().iosChinaBuildEnabled;
}

// The key is built from the title, so products with equal titles share one flag, and a changed
// title starts afresh.
void IAPDataHolderBase::SetVisible(bool visible) { engine::PlayerPrefs::SetInt(VisibilityKey(), visible ? 1 : 0); }

void IAPDataHolderBase::GrantTickets(int amount) {
  if (amount > 0) TicketWallet::Gain(amount);
}

void IAPDataHolderBase::FromJson(const engine::JsonReader& r) {
  defaultBundleID = r.Get<std::string>("defaultBundleID");
  androidOverridedBundleID = r.GetOr<std::string>("androidOverridedBundleID", "");
  title = r.Get<std::string>("title");
  gaEventName = r.GetOr<std::string>("gaEventName", "");
  // A product that leaves ads on has to say false, since an absent field means true.
  containsNoAds = r.GetOr<bool>("containsNoAds", true);
  const int type = r.GetOr<int>("productType", 0);
  // Checked before the cast, which would accept 3 and yield a type that matches no enumerator.
  if (type < 0 || type > 2)
    throw engine::ContentError(r.File() + ": field 'productType': expected 0, 1 or 2, not " + std::to_string(type));
  productType = static_cast<IAPProductType>(type);
}

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
