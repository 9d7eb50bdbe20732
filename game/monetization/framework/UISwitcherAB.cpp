/*
 * Sorts the interface variants once, in Awake, by comparing each list index with the saved group.
 */
#include "game/monetization/framework/UISwitcherAB.h"

#include "game/core/SaveSystem.h"

// Group 4 keeps index 1, and index 4 too if the list has one. A group that matches no index leaves
// no variant.
bool UISwitcherAB::Keeps(int j, int g) { return j == g || (j == 1 && (g == 3 || g == 4)) || (j == 0 && g == 5); }

void UISwitcherAB::Awake() {
  const int g = Kvh::Save::SaveSystem::NewUiAB();
  for (size_t j = 0; j < allUi.size(); ++j) {
    auto* ui = allUi[j].get();
    if (!ui) continue;
    if (Keeps(static_cast<int>(j), g))
      ui->SetActive(true);
    else
      engine::Destroy(ui);
  }
}
