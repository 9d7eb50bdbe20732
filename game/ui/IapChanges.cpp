/*
 * Switches two sets of bundles in opposite directions by the no-ads status. Start applies it once
 * and, for a player without no-ads, listens for the first successful purchase to apply it again.
 */
#include "game/ui/IapChanges.h"

#include "engine/core/PlayerPrefs.h"
#include "game/monetization/framework/NoAdsChecker.h"
#include "game/monetization/purchases/IAPEventChannel.h"

namespace {
namespace IAP = MorvestaFramework::Monetization::In_App_Purchases::IAP;
using MorvestaFramework::Monetization::Common::NoAdsChecker;
}  // namespace

void IapChanges::Start() {
  payingUser = NoAdsChecker::isNoAds;
  if (!payingUser) {
    purchase_ = IAP::IAPEventChannel::OnIAPEventHappened.Add(this, [this](IAP::IAPEventData e) {
      if (e.EventType != IAP::IAPEventType::Success) return;
      IAP::IAPEventChannel::OnIAPEventHappened.Remove(purchase_);
      // Clearing the token tells OnDestroy that nothing is left to remove.
      purchase_ = {};
      payingUser = NoAdsChecker::isNoAds;
      EnableBundle();
    });
  }
  EnableBundle();
}

void IapChanges::OnDestroy() {
  if (purchase_) IAP::IAPEventChannel::OnIAPEventHappened.Remove(purchase_);
}

void IapChanges::EnableBundle() {
  // The stored value replaces whatever the caller put in payingUser, so isNoAds only decides
  // whether Start listens.
  payingUser = engine::PlayerPrefs::GetInt(NoAdsChecker::kNoAdsWithoutSsKey, 0) == 1;
  for (auto& b : nonPayingUserBundles)
    if (auto* g = b.get()) g->SetActive(!payingUser);
  for (size_t i = 0; i < payingUserBundles.size(); ++i) {
    auto* g = payingUserBundles[i].get();
    if (!g) continue;
    // An absent key reads as 1, so slot 3 stays untouched until another value is stored.
    if (static_cast<int>(i) == kMagicianSlot && engine::PlayerPrefs::GetInt(kMagicianKey, 1) == 1) continue;
    g->SetActive(payingUser);
  }
}
