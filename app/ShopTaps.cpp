/*
 * Plays through the start screen's extras before a race: the shop, then the no-ads screen, then
 * the speed upgrade. VisitShop asks ListedItem for the item due at this level and presses it
 * through the shop's own button, or through PressWithoutShop when there is no shop canvas. Each
 * visit returns to the start screen before the next one opens.
 */
#include "app/ShopTaps.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/ui/BridgeSpeedButton.h"
#include "game/ui/CategoryPanelHandler.h"
#include "game/ui/NoAdsCanvas.h"
#include "game/ui/PurchasableButton.h"
#include "game/ui/UnlockableObjectBase.h"
#include "platform/AdMediationSdk.h"
#include "platform/Platform.h"

namespace app {
namespace {

using Kvh::Unlockables::UnlockableObjectBase;

// The item to press before this race, if the setting lists any.
std::shared_ptr<UnlockableObjectBase> ListedItem(int levelIndex, std::string& name) {
  const std::string list = engine::Settings::GetString("autoplay.shopItems", "");
  std::vector<std::string> items;
  std::stringstream in(list);
  for (std::string item; std::getline(in, item, ',');)
    if (!item.empty()) items.push_back(item);
  if (items.empty()) return nullptr;
  // The list wraps around: with "Character/3,Color/13", level 3 gives 3 % 2 = 1 and so Color/13.
  // The name is handed back even when loading fails below.
  name = items[static_cast<size_t>(levelIndex) % items.size()];
  std::shared_ptr<UnlockableObjectBase> item;
  // Broken item data is logged and then treated as if no item were listed, so the race can still
  // start.
  try {
    item = UnlockableObjectBase::Load(std::string(UnlockableObjectBase::kFolder) + name);
  } catch (const engine::ContentError& e) {
    engine::Log::Error(std::string("Autoplay: ") + e.what());
    return nullptr;
  }
  if (!item) engine::Log::Warning("Autoplay: no shop item '" + name + "' (setting autoplay.shopItems)");
  return item;
}

// Without a shop screen: as its button does.
void PressWithoutShop(const std::shared_ptr<UnlockableObjectBase>& item, const std::string& name) {
  UnlockableObjectBase* raw = item.get();
  item->TryUnlock([raw, name](bool unlocked) {
    // A false result has two meanings. If the item is still locked, the unlock failed and nothing
    // changes; otherwise it was owned already and gets selected below.
    if (!unlocked && raw->UnlockStatusData() == Kvh::Unlockables::UnlockStatus::Locked) {
      engine::Log::Info("Autoplay: shop item " + name + " still locked");
      return;
    }
    if (!unlocked) raw->SetUnlockStatusData(Kvh::Unlockables::UnlockStatus::Selected);
    engine::Log::Info("Autoplay: shop item " + name + (unlocked ? " unlocked" : " selected"));
    UnlockableObjectBase::RaiseSelectedChangeEvent(raw, raw->_unlockableType);
  });
}

void VisitShop(UIManager& ui, int levelIndex) {
  std::string name;
  const auto item = ListedItem(levelIndex, name);
  const bool browse = engine::Settings::GetBool("autoplay.shop", true);
  auto* shopObject = ui.shopCanvas.get();
  // The shop opens for browsing or for a listed item. With no shop canvas a listed item is still
  // handled, and with neither reason the start screen is left as it is.
  if (!shopObject || (!browse && !item)) {
    if (item) PressWithoutShop(item, name);
    return;
  }
  ui.StartToShopCanvas();
  auto* shop = shopObject->GetComponent<Kvh::UI::Shop::CategoryPanelHandler>();
  // One category per race, in turn.
  static constexpr const char* kCategories[] = {"Collectible", "Color", "Character"};
  // Level 4 gives 4 % 3 = 1, so "Color" is shown.
  if (shop && browse) shop->ChangeCategory(kCategories[levelIndex % 3]);
  if (shop && item) {
    // Switches to the item's own category, replacing the one browsed above, because the button is
    // pressed only if it is active in the hierarchy.
    shop->ChangeCategory(Kvh::Unlockables::NameOf(item->_unlockableType));
    auto* button = shop->ButtonFor(item->index);
    auto* press = button ? button->GetComponent<engine::Button>() : nullptr;
    if (press && button->gameObject()->activeInHierarchy()) {
      press->Click();
      engine::Log::Info("Autoplay: pressed shop item " + name + ", now " +
                        Kvh::Unlockables::NameOf(item->UnlockStatusData()));
    } else {
      engine::Log::Info("Autoplay: shop item " + name + " is not offered in the shop");
    }
  }
  // The shop may have gone with a race start; the switcher skips it then.
  ui.ShopToStartCanvas();
}

}  // namespace

void ShopTaps::BeforeRace(int levelIndex) {
  auto* ui = UIManager::instance.get();
  if (!ui) return;
  // VisitShop ends on the start screen, which the no-ads visit below starts from.
  VisitShop(*ui, levelIndex);
  if (engine::Settings::GetBool("autoplay.noAds", true) && ui->noAdsCanvas) {
    ui->StartToNoAdsCanvas();
    ui->NoAdsToStartCanvas();
  }
  if (engine::Settings::GetBool("autoplay.speedUpgrade", true)) {
    auto* speed = engine::FindObjectOfType<BridgeSpeedButton>();
    auto* button = speed ? speed->GetComponent<engine::Button>() : nullptr;
    // No press at the top speed level or while no rewarded video is ready.
    if (button && !speed->IsMax() && platform::Ads().IsRewardedVideoAvailable()) button->Click();
  }
}

}  // namespace app
