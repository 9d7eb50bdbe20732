/*
 * Opens, closes and reports on the offer's pop-up.
 */
#include "game/monetization/purchases/IAPBundles.h"

#include "engine/core/Log.h"

void IAPBundles::ActivePopUp(int i) {
  // Returns before anything changes, so a pop-up that is already open keeps its card.
  if (i < 0 || i >= static_cast<int>(AllBundles.size())) {
    engine::Log::Warning("Limited offer: no card for bundle " + std::to_string(i));
    return;
  }
  // The cards are set before the panel is activated, so it opens on the right one.
  for (int k = 0; k < static_cast<int>(AllBundles.size()); ++k)
    if (auto* card = AllBundles[k].get()) card->SetActive(k == i);
  if (auto* p = panel.get()) p->SetActive(true);
}

void IAPBundles::DeactivePanel() {
  if (auto* p = panel.get()) p->SetActive(false);
}

bool IAPBundles::IsOpen() const {
  auto* p = panel.get();
  return p && p->activeInHierarchy();
}
