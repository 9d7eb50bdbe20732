/*
 * Turns the store's unfinished receipts into granted products and re-applies owned ones. SDK
 * readiness, a finished purchase and a successful restore all lead to SettleUnfinished, which
 * looks the product up in the static product list, grants it and then finishes the receipt with
 * the store. The receipt ids kept in the preferences link one run to the next: an id stays there
 * from the grant until the store has been told to finish. Awake fills the static list before it
 * subscribes, so the handlers can find their products.
 */
#include "game/monetization/purchases/IAPInitializer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/framework/NoAdsStatusChangeEventChannel.h"
#include "game/monetization/framework/OnSdkReadyEvent.h"
#include "game/monetization/purchases/CharacterBundleIAPDataHolder.h"
#include "game/monetization/purchases/RestorePurchasesEventChannel.h"
#include "game/ui/UnlockableObjectWithIAP.h"
#include "platform/Journal.h"
#include "platform/Platform.h"

namespace MorvestaFramework::Monetization::In_App_Purchases::IAP {
namespace {

// Splits the stored list at commas and drops empty pieces: "a,,b" gives a and b, and an empty
// preference gives an empty list.
std::vector<std::string> GrantedReceipts() {
  std::vector<std::string> out;
  const std::string list = engine::PlayerPrefs::GetCheckedString(IAPInitializer::kGrantedReceiptsKey);
  size_t begin = 0;
  while (begin <= list.size()) {
    // The min turns "not found" into the end of the string, so the last id needs no trailing
    // comma; begin then becomes size + 1 and the loop ends.
    const size_t comma = std::min(list.find(',', begin), list.size());
    if (comma > begin) out.push_back(list.substr(begin, comma - begin));
    begin = comma + 1;
  }
  return out;
}

// Writes the form GrantedReceipts reads back, so an id must not contain a comma itself.
void StoreGrantedReceipts(const std::vector<std::string>& ids) {
  std::string list;
  for (const auto& id : ids) list += (list.empty() ? "" : ",") + id;
  engine::PlayerPrefs::SetString(IAPInitializer::kGrantedReceiptsKey, list);
}

}  // namespace

// The pointer is borrowed from the static list and is valid only while that list holds the
// product. If two products share an id, the first one wins.
IAPDataHolderBase* IAPInitializer::FindProduct(const std::string& productId) {
  for (const auto& p : AllIAPDataHolders)
    if (p && p->GetBundleID() == productId) return p.get();
  return nullptr;
}

void IAPInitializer::SettleUnfinished() {
  if (settling_) return;  // a grant's own events must not grant again
  settling_ = true;
  auto& store = platform::Publisher();
  for (const auto& receipt : store.UnfinishedPurchases()) {
    auto* product = FindProduct(receipt.productId);
    if (!product) {
      // Kept with the store: a later version that knows the product grants it.
      engine::Log::Warning("Purchase of unknown product '" + receipt.productId + "' (receipt " +
                           receipt.transactionId + ") left for later");
      continue;
    }
    // Read again for each receipt, because the pass before may have stored a changed list.
    auto granted = GrantedReceipts();
    // An id found here was granted earlier without its note being cleared, so this pass skips the
    // grant and only finishes the receipt.
    const bool already = std::find(granted.begin(), granted.end(), receipt.transactionId) != granted.end();
    if (!already) {
      product->OnSuccess(false);
      platform::GameAnalytics().NewDesignEvent(product->gaEventName + ":Purchase");
      granted.push_back(receipt.transactionId);
      StoreGrantedReceipts(granted);
      // The grant and its note reach the disk before the store forgets the receipt.
      engine::PlayerPrefs::Save();
    }
    platform::Journal::Append("monetization", "purchase-grant",
                              {{"productId", receipt.productId},
                               {"transactionId", receipt.transactionId},
                               {"granted", !already}});
    store.FinishTransaction(receipt.transactionId, product->productType == IAPProductType::Consumable);
    // The note goes only after the finish call. Dropped earlier, a stop in between would leave an
    // unfinished receipt without a note, and the next start would grant it again.
    granted.erase(std::remove(granted.begin(), granted.end(), receipt.transactionId), granted.end());
    StoreGrantedReceipts(granted);
  }
  settling_ = false;
}

void IAPInitializer::RestoreOwned() {
  auto& store = platform::Publisher();
  for (const auto& p : AllIAPDataHolders) {
    // Consumables are used up when granted; restoring one would pay it again.
    if (!p || p->productType == IAPProductType::Consumable) continue;
    if (!store.IsProductOwned(p->GetBundleID())) continue;
    platform::Journal::Append("monetization", "purchase-restore", {{"productId", p->GetBundleID()}});
    // No receipt note is consulted here, so this runs again for an owned product on each
    // successful restore; OnSuccess has to bear being repeated.
    p->OnSuccess(true);
  }
}

void IAPInitializer::RestorePurchases() { platform::Publisher().RestorePurchases(); }

void IAPInitializer::Start() {
  // The products are set on the component after it was created.
  AllIAPDataHolders = allIAPDataHolders;
}

void IAPInitializer::Awake() {
  // An empty component list leaves the static one as it was; Start copies whatever has been set by
  // then.
  if (!allIAPDataHolders.empty()) AllIAPDataHolders = allIAPDataHolders;
  RestorePurchasesEventChannel::OnRestoreRequested.Add(this, &IAPInitializer::RestorePurchases);
  Common::OnSdkReadyEvent::OnReady.Add(this, &IAPInitializer::OnSdkReady);
  // A shop item sold with a bundle buys its bundle.
  Kvh::Unlockables::UnlockableObjectWithIAP::OnPurchaseRequest.Add(
      this, [](Kvh::Unlockables::UnlockableObjectWithIAP& item) {
        auto product = engine::Resources::Load<Purchases::CharacterBundleIAPDataHolder>(item.characterBundleIAPDataHolder);
        if (!product) {
          engine::Log::Error(item.path + ": no bundle product '" + item.characterBundleIAPDataHolder + "' to buy");
          return;
        }
        product->RequestPurchase();
      });
  auto& store = platform::Publisher();
  // The string arguments are ignored: the store's list of unfinished receipts decides what is
  // granted.
  store.OnPurchaseFinished.Add(this, [](const std::string&, bool purchased, const std::string&) {
    if (purchased) SettleUnfinished();
  });
  store.OnRestoreInitialized.Add(this, [](bool success) {
    if (!success) return;
    SettleUnfinished();
    RestoreOwned();
  });
}

void IAPInitializer::OnSdkReady(bool noAds) {
  auto& store = platform::Publisher();
  if (store.Settings().iosChinaBuildEnabled)
    for (const auto& p : allIAPDataHolders)
      if (p) p->SetVisible(false);
  // Purchases a killed run did not finish are granted at every start.
  SettleUnfinished();
  // An owned no-ads product keeps ads off after a restart even when the
  // SDK's own answer forgot it.
  if (noAds || Common::NoAdsChecker::isNoAds) return;
  // One owned product is enough, so the loop stops after the first announcement.
  for (const auto& p : allIAPDataHolders)
    if (p && p->containsNoAds && p->productType != IAPProductType::Consumable && store.IsProductOwned(p->GetBundleID())) {
      Common::NoAdsStatusChangeEventChannel::Invoke();
      return;
    }
}

void IAPInitializer::OnDestroy() {
  RestorePurchasesEventChannel::OnRestoreRequested.Remove(this, &IAPInitializer::RestorePurchases);
  Common::OnSdkReadyEvent::OnReady.Remove(this, &IAPInitializer::OnSdkReady);
  // The lists are compared by their product pointers, so a different list set by another instance
  // survives this one's end.
  if (AllIAPDataHolders == allIAPDataHolders) AllIAPDataHolders.clear();
}

}  // namespace MorvestaFramework::Monetization::In_App_Purchases::IAP
