/*
 * Answers the limited offer's pop-up by clicking its own buttons. BeforeRace may first click the
 * card on show, then leaves the closing to CloseIfOpen, which can also be called by itself.
 */
#include "app/OfferTaps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/ui/Button.h"
#include "game/monetization/purchases/IAPBundles.h"

namespace app {
namespace {

// The shown card's buy button, or the pop-up's close control.
engine::Button* ShownControl(IAPBundles& popUp, bool card) {
  auto* panel = popUp.panel.get();
  if (!panel) return nullptr;
  if (card) {
    // The card on show is known by being active; the first active one is taken.
    for (const auto& c : popUp.AllBundles)
      if (c && c->activeInHierarchy()) return c->GetComponent<engine::Button>();
    return nullptr;
  }
  // Looks through the panel's direct children only, for the exact name "Close".
  for (auto* child : panel->transform()->children())
    if (child->gameObject()->name() == "Close") return child->gameObject()->GetComponent<engine::Button>();
  return nullptr;
}

}  // namespace

bool OfferTaps::CloseIfOpen() {
  auto* popUp = engine::FindObjectOfType<IAPBundles>();
  if (!popUp || !popUp->IsOpen()) return false;
  if (auto* close = ShownControl(*popUp, false)) close->Click();
  return true;
}

void OfferTaps::BeforeRace(int) {
  auto* popUp = engine::FindObjectOfType<IAPBundles>();
  if (!popUp || !popUp->IsOpen()) return;
  const std::string choice = engine::Settings::GetString("autoplay.limitedOffer", "close");
  if (choice != "close" && choice != "buy")
    engine::Log::Warning("autoplay.limitedOffer: unknown choice '" + choice + "', closing the offer");
  // An unknown choice skips the purchase and goes straight to closing.
  if (choice == "buy") {
    if (auto* card = ShownControl(*popUp, true)) card->Click();
  }
  // The purchase goes on with the store; the player closes the pop-up.
  CloseIfOpen();
}

}  // namespace app
