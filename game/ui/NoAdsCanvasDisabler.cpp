/*
 * Hides its own object when the store has too little left to sell. The check runs on each enable
 * and after each finished purchase, whatever its result, and does nothing in ticket mode.
 */
#include "game/ui/NoAdsCanvasDisabler.h"

#include "engine/core/GameObject.h"
#include "game/ui/IAPShopItem.h"
#include "game/ui/TicketWallet.h"
#include "platform/Platform.h"
#include "platform/PublisherSdk.h"

namespace Kvh::UI {

void NoAdsCanvasDisabler::Awake() {
  if (TicketWallet::TicketMode()) return;
  auto& store = platform::Publisher();
  if (store.Settings().iosChinaBuildEnabled) gameObject()->SetActive(false);
  finished_ = store.OnPurchaseFinished.Add(this, [this](const std::string&, bool, const std::string&) { Check(); });
}

void NoAdsCanvasDisabler::OnDestroy() {
  if (finished_) platform::Publisher().OnPurchaseFinished.Remove(finished_);
}

void NoAdsCanvasDisabler::OnEnable() { Check(); }

void NoAdsCanvasDisabler::Check() {
  if (TicketWallet::TicketMode()) return;
  auto& store = platform::Publisher();
  // Signed counts keep cards - 1 from wrapping when there are no cards. With 6 cards, the fifth
  // bought product hides the entry.
  const auto cards = static_cast<long long>(engine::FindObjectsOfType<IAPShopItem>(true).size());
  const auto bought = static_cast<long long>(store.PurchasedProductIds().size());
  if ((!allBundles.empty() && store.IsProductOwned(allBundles)) || bought >= cards - 1) gameObject()->SetActive(false);
}

}  // namespace Kvh::UI
