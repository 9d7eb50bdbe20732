/*
 * Draws one item's price label from scratch at each call to Draw: text first, then badges,
 * background and text position, all chosen by the item's dynamic type. The ticket mode it needs is
 * cached for the frame and shared by all labels.
 */
#include "game/ui/CashTextHandler.h"

#include "engine/core/RunReset.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/TicketWallet.h"
#include "game/ui/UnlockableObjectWithCash.h"
#include "game/ui/UnlockableObjectWithIAP.h"
#include "game/ui/UnlockableObjectWithRv.h"
#include "platform/Platform.h"
#include "platform/PublisherSdk.h"

namespace Kvh::UI::Shop {
namespace {
void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (auto* o = g.get()) o->SetActive(on);
}

// A redraw of the whole list reads the ticket mode once per frame, not once
// per label: it comes from the remote configuration.
struct FrameTicketMode {
  // No frame has this number, so the first call reads the mode.
  int frame = -1;
  bool on = false;
};
// A static inside the function is built at first use, whatever the order in which other statics
// are set up.
FrameTicketMode& Cached() {
  static FrameTicketMode cached;
  return cached;
}
const engine::RunReset kCachedReset{"game.CashTextHandler.ticketMode", [] { Cached() = {}; }};

bool TicketBadges() {
  auto& c = Cached();
  if (c.frame != engine::Time::frameCount()) {
    c.frame = engine::Time::frameCount();
    c.on = TicketWallet::TicketMode();
  }
  return c.on;
}
}  // namespace

void CashTextHandler::Draw(const Unlockables::UnlockableObjectBase* item) {
  // No item counts as not locked, so the label hides.
  const bool locked = item && item->UnlockStatusData() == Unlockables::UnlockStatus::Locked;
  gameObject()->SetActive(locked);
  if (!locked) return;
  std::string label = item->GetBuyButtonText();
  // Only the first "BUY" is replaced, its three letters by a word of any length; a label without
  // it stays unchanged.
  if (const auto at = label.find("BUY"); at != std::string::npos) label.replace(at, 3, stringEvent);
  auto* text = cashText.get();
  if (text) text->SetText(label);

  const bool china = platform::Publisher().Settings().iosChinaBuildEnabled;
  const bool iap = dynamic_cast<const Unlockables::UnlockableObjectWithIAP*>(item) != nullptr;
  const auto* cash = dynamic_cast<const Unlockables::UnlockableObjectWithCash*>(item);
  // These defaults are the look of an item sold for real money: background 1, centred text, no
  // badge.
  int background = 1;
  float x = 0.f;
  bool video = false, coin = false, corner = false;
  if (cash) {
    coin = true;
    background = 0;
    x = -16.8f;
    // The corner badge appears only when the player cannot afford the item.
    corner = !cash->IsEnoughCash();
  } else if (!iap || china) {
    // Reached by items that are neither for cash nor for real money; in the China build the
    // real-money ones come here too.
    video = true;
    x = 30.f;
  }
  Show(_rvLoadImage, video);
  Show(coinImage, coin);
  // The mode is asked for only when a corner badge is due; then exactly one of the two holders is
  // shown.
  const bool tickets = corner && TicketBadges();
  Show(topRightRvHolder, corner && !tickets);
  Show(ticketTopRight, corner && tickets);
  // The list is static and filled by CategoryPanelHandler::LoadSprites; while it is too short, the
  // image keeps its sprite.
  if (auto* bg = backgroundImage.get(); bg && background < static_cast<int>(backgroundSprites.size()))
    bg->sprite = backgroundSprites[background];
  if (text)
    if (auto* rt = engine::RectTransform::Of(text->gameObject())) rt->SetAnchoredPosition({x, -1.8f});
}

}  // namespace Kvh::UI::Shop
