/*
 * A product that unlocks each of its character bundles and then hides them, and that keeps its own
 * visibility as a preference, visible by default.
 */
#include "game/monetization/purchases/WholeBundleIAPDataHolder.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/core/Resources.h"
#include "game/core/UIManager.h"

namespace Purchases {

void WholeBundleIAPDataHolder::OnSuccess(bool restored) {
  IAPDataHolderBase::OnSuccess(restored);
  for (const auto& bundle : iapDataHolders) {
    // Used without a null test: FromJson throws on a bundle it cannot load, so it adds no empty
    // entries.
    bundle->Unlock(restored);
    bundle->SetVisible(false);
  }
  if (UIManager::instance) UIManager::instance->NoAdsToggle(false);
}

bool WholeBundleIAPDataHolder::IsVisible() const { return engine::PlayerPrefs::GetInt(VisibilityKey(), 1) == 1; }

void WholeBundleIAPDataHolder::SetVisible(bool visible) {
  engine::PlayerPrefs::SetInt(VisibilityKey(), visible ? 1 : 0);
}

void WholeBundleIAPDataHolder::FromJson(const engine::JsonReader& r) {
  IAPDataHolderBase::FromJson(r);
  // Cleared so that a second read replaces the list; a throw below leaves the bundles loaded so
  // far.
  iapDataHolders.clear();
  for (const auto& item : r.Array("iapDataHolders")) {
    const auto path = item.As<std::string>();
    auto bundle = engine::Resources::Load<CharacterBundleIAPDataHolder>(path);
    if (!bundle) throw engine::ContentError(r.File() + ": field 'iapDataHolders': no character bundle '" + path + "'");
    iapDataHolders.push_back(std::move(bundle));
  }
}

}  // namespace Purchases
