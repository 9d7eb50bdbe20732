/*
 * Hands the purchase of a bundle item to whoever listens to OnPurchaseRequest and waits for the
 * platform's purchase-finished event. With the China build setting on, a rewarded video unlocks
 * the item directly instead. Both waits can outlive the asset, so their handlers test the shared
 * alive_ flag before touching it.
 */
#include "game/ui/UnlockableObjectWithIAP.h"

#include <array>

#include "engine/core/Log.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "platform/Platform.h"

namespace Kvh::Unlockables {
namespace {
// The order must match BundleType, because positions are cast to the enumeration and back:
// "MashupBundle" is found at 2 and becomes BundleType::MashupBundle. A new bundle needs the same
// place in both lists.
constexpr std::array kBundleNames{"KingBundle",     "CartoonBundle", "MashupBundle", "HalloweenBundle",
                                  "MagicianBundle", "GirlsBundle",   "GothicBundle", "LegoBundle",
                                  "ChristmasBundle", "SquidBundle",  "SuperHeroesBundle"};
}  // namespace

const char* UnlockableObjectWithIAP::NameOf(BundleType t) { return kBundleNames[static_cast<size_t>(t)]; }

// The store may be gone with the run by then: the listener checks the
// asset instead of the asset reaching for the store.
UnlockableObjectWithIAP::~UnlockableObjectWithIAP() { *alive_ = false; }

void UnlockableObjectWithIAP::TryUnlock(std::function<void(bool)> callback) {
  OnUnlock = std::move(callback);
  if (_unlockStatus != Unlockables::UnlockStatus::Locked) {
    if (OnUnlock) OnUnlock(false);
    return;
  }
  if (platform::Publisher().Settings().iosChinaBuildEnabled) {
    // There the item costs one rewarded video.
    std::weak_ptr<bool> alive = alive_;
    // The weak pointer is tested before any member is used, and the stored status is read again
    // because the item may have become owned during the video.
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kChinaPlacement, [this, alive] {
      if (auto a = alive.lock(); a && *a && UnlockStatusData() == Unlockables::UnlockStatus::Locked)
        UnlockAndSelect(OnUnlock);
    });
    return;
  }
  if (sub) return;
  if (!OnPurchaseRequest.HasSubscribers()) {
    engine::Log::Error(path + ": no store for bundle " + NameOf(bundleType) + "; the press is ignored");
    return;
  }
  // The flag and the listener are in place before the request goes out, so a purchase that
  // finishes during the call is still heard and clears them.
  sub = true;
  finished_ = platform::Publisher().OnPurchaseFinished.Add(
      [this, alive = std::weak_ptr<bool>(alive_)](const std::string& id, bool ok, const std::string& reason) {
        if (auto a = alive.lock(); a && *a) PurchaseFinished(id, ok, reason);
      });
  OnPurchaseRequest(*this);
}

std::string UnlockableObjectWithIAP::GetBuyButtonText() const {
  return platform::Publisher().Settings().iosChinaBuildEnabled ? "0/1" : "BUY";
}

// The arguments are ignored: a finished purchase ends the wait whatever its id or result, and a
// new press can then start another.
void UnlockableObjectWithIAP::PurchaseFinished(const std::string&, bool, const std::string&) {
  sub = false;
  platform::Publisher().OnPurchaseFinished.Remove(finished_);
  finished_ = {};
  // The bundle's grant has unlocked the item; nothing is counted here.
  SetUnlockResult(this, nullptr, false);
}

void UnlockableObjectWithIAP::FromJson(const engine::JsonReader& r) {
  characterBundleIAPDataHolder = r.GetOr<std::string>("characterBundleIAPDataHolder", "");
  const std::string name = r.Get<std::string>("bundleType");
  bool found = false;
  for (size_t i = 0; i < kBundleNames.size(); ++i)
    if (name == kBundleNames[i]) {
      bundleType = static_cast<BundleType>(i);
      found = true;
    }
  // An unknown name is rejected rather than left at the KingBundle default.
  if (!found) r.Child("bundleType").Fail("'" + name + "' is not a bundle");
  UnlockableObjectBase::FromJson(r);
}

}  // namespace Kvh::Unlockables
