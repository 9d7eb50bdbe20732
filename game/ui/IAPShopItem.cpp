/*
 * Sets up a card each time it is enabled: the price group picks the plain or the discount block
 * and its texts, then the product's data holder decides whether the card stays visible.
 */
#include "game/ui/IAPShopItem.h"

#include "engine/core/Invariant.h"
#include "engine/core/RunReset.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/core/SaveSystem.h"

namespace Kvh::UI {
namespace {
// The screen's cards share one read of the remote price group per frame.
struct FramePriceGroup {
  // Starts at a value no frame count has, so the first call reads the group.
  int frame = -1;
  int group = 0;
};
FramePriceGroup& Cached() {
  static FramePriceGroup cached;
  return cached;
}
const engine::RunReset kCachedReset{"game.IAPShopItem.priceGroup", [] { Cached() = {}; }};

int PriceGroup() {
  auto& c = Cached();
  if (c.frame != engine::Time::frameCount()) {
    c.frame = engine::Time::frameCount();
    c.group = Kvh::Save::SaveSystem::IAP_AB();
  }
  return c.group;
}
}  // namespace

std::string IAPShopItem::Price(float dollars) { return "$ " + engine::Invariant::Format(dollars, 2); }

void IAPShopItem::OnEnable() {
  const int ab = PriceGroup();
  // Groups up to 3 add their number in dollars: 2.99 in group 2 shows "$ 4.99". Groups 4 to 6
  // leave valueText as it is.
  if (ab <= 3)
    if (auto* t = valueText.get()) t->SetText(Price(itemValue + static_cast<float>(ab)));
  const bool discount = ab == kDiscountGroup;
  if (auto* g = defaultValue.get()) g->SetActive(!discount);
  if (auto* g = discountValue.get()) g->SetActive(discount);
  if (discount) {
    if (auto* t = oldValue.get()) t->SetText(Price(itemValue));
    // With itemValue 2.99 the block shows "$ 2.99" as old and "$ 1.99" as new.
    if (auto* t = newValue.get()) t->SetText(Price(itemValue - 1.f));
  }
  // A card with no product id skips the visibility check and stays shown.
  if (itemAndroidID.empty() && itemIosID.empty()) return;
  if (itemIosID.empty()) itemIosID = itemAndroidID;
  // A missing data holder hides the card as well.
  gameObject()->SetActive(_iapDataHolder && _iapDataHolder->IsVisible());
}

void IAPShopItem::SetPurchased() { gameObject()->SetActive(false); }

}  // namespace Kvh::UI
