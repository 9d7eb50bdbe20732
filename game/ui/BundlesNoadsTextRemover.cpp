/*
 * Hides the lines at Start when the saved no-ads flag is 1; otherwise waits for the first
 * successful purchase event and hides them then.
 */
#include "game/ui/BundlesNoadsTextRemover.h"

#include "engine/core/PlayerPrefs.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/purchases/IAPEventChannel.h"

namespace {
namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;
}

void BundlesNoadsTextRemover::Start() {
  if (engine::PlayerPrefs::GetInt(MorvestaFramework::Monetization::Common::NoAdsChecker::kNoAdsWithoutSsKey, 0) == 1) {
    Hide();
    return;
  }
  // With the flag already set this is not reached, so purchase_ stays empty and OnDestroy has
  // nothing to remove.
  purchase_ = IAP::IAPEventChannel::OnIAPEventHappened.Add(this, [this](IAP::IAPEventData e) {
    if (e.EventType != IAP::IAPEventType::Success) return;
    IAP::IAPEventChannel::OnIAPEventHappened.Remove(purchase_);
    // Emptied so that OnDestroy does not remove it a second time.
    purchase_ = {};
    Hide();
  });
}

void BundlesNoadsTextRemover::OnDestroy() {
  if (purchase_) IAP::IAPEventChannel::OnIAPEventHappened.Remove(purchase_);
}

void BundlesNoadsTextRemover::Hide() {
  for (auto& t : noAdsText)
    if (auto* g = t.get()) g->SetActive(false);
}
