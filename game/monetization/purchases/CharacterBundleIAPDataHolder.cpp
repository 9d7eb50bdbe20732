/*
 * Applies the purchase or restore of a character bundle. OnSuccess runs the shared product step,
 * pays the coin gift if this is a purchase, and hands over to Unlock, which loads the bundle asset
 * and goes through its names. A name that leads to no item is logged and the rest still get their
 * turn. The restored flag runs through both methods and separates what is paid once from what is
 * put back.
 */
#include "game/monetization/purchases/CharacterBundleIAPDataHolder.h"

#include <climits>
#include <optional>

#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/core/UnlockNewCharacterSave.h"
#include "game/core/UnlockNewCollectibleSave.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/purchases/CharacterBundle.h"
#include "game/ui/NoAdsCanvas.h"
#include "game/ui/UnlockableObjectBase.h"

namespace Purchases {
namespace {
// Shop items are named by their index.
std::optional<int> ItemIndex(const std::string& name) {
  // "12" gives 12, while "-1" and "3000000000" give no index. The range is checked before the
  // narrowing cast, which could otherwise turn a large number into another item's index.
  const auto v = engine::Invariant::ParseInt(name);
  if (!v || *v < 0 || *v > INT_MAX) return std::nullopt;
  return static_cast<int>(*v);
}
}  // namespace

void CharacterBundleIAPDataHolder::OnSuccess(bool restored) {
  IAPDataHolderBase::OnSuccess(restored);
  if (!restored) {
    MoneyManager::AddCash(cashGiftAmount);
    AllDesignEvent::Earn("IAP_" + bundleName, cashGiftAmount);
    // Applies from group 4 upwards, and to purchases alone.
    if (Kvh::Save::SaveSystem::TicketAb() > 3) NoAdsCanvas::BundleTicket();
  }
  Unlock(restored);
  // Runs for restores too, and is skipped when no UI manager exists.
  if (UIManager::instance) UIManager::instance->NoAdsToggle(false);
}

void CharacterBundleIAPDataHolder::Unlock(bool restored) {
  const std::string path = "Bundles/CharacterBundles/" + bundleName;
  auto bundle = engine::Resources::Load<Kvh::CharacterBundles::CharacterBundle>(path);
  // A missing asset stops here, before any counter or item changes; on a purchase the coins have
  // been paid by then.
  if (!bundle) {
    engine::Log::Error("Character bundle '" + path + "' not found; product '" + title + "' unlocks nothing");
    return;
  }
  if (!restored) {
    // The counters grow by the length of each list: 3 characters and 2 skins add 3 and 2.
    Achievement::Saves::UnlockNewCharacterSave::Add(static_cast<int>(bundle->iapCharacters.size()));
    Achievement::Saves::UnlockNewCollectibleSave::Add(static_cast<int>(bundle->collectables.size()));
  }
  using Kvh::Unlockables::UnlockableObjectBase;
  using Kvh::Unlockables::UnlockableType;
  for (const auto& name : bundle->iapCharacters) {
    const auto index = ItemIndex(name);
    // A name that is no valid index skips the lookup, so both kinds of failure end in the same log
    // line.
    auto item = index ? UnlockableObjectBase::Load(UnlockableType::Character, *index) : nullptr;
    if (!item) {
      engine::Log::Error("Bundle '" + path + "': no shop character 'Unlockables/Character/" + name + "'");
      continue;
    }
    if (!restored) {
      UnlockableObjectBase::Grant(UnlockableType::Character, *index);
    } else if (item->UnlockStatusData() == Kvh::Unlockables::UnlockStatus::Locked) {
      // A restore gives the item back without taking the player's selection.
      item->SetUnlockStatusData(Kvh::Unlockables::UnlockStatus::Unlocked);
    }
  }
  for (const auto& name : bundle->collectables) {
    const auto index = ItemIndex(name);
    if (!index || !UnlockableObjectBase::Load(UnlockableType::Collectible, *index))
      engine::Log::Error("Bundle '" + path + "': no block skin 'Unlockables/Collectible/" + name + "'");
  }
}

// Replaces the base rule, so owning no-ads does not hide a bundle. The saved flag decides alone,
// and a bundle with nothing saved counts as visible.
bool CharacterBundleIAPDataHolder::IsVisible() const { return engine::PlayerPrefs::GetInt(VisibilityKey(), 1) == 1; }

void CharacterBundleIAPDataHolder::SetVisible(bool visible) {
  engine::PlayerPrefs::SetInt(VisibilityKey(), visible ? 1 : 0);
}

void CharacterBundleIAPDataHolder::FromJson(const engine::JsonReader& r) {
  IAPDataHolderBase::FromJson(r);
  cashGiftAmount = r.GetOr<int>("cashGiftAmount", 0);
  // The coin gift may be left out and is then 0, but bundleName has no fallback because Unlock
  // builds the asset path from it.
  bundleName = r.Get<std::string>("bundleName");
}

}  // namespace Purchases
