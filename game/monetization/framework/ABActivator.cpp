/*
 * Switches on at most one of three objects by the saved pattern number: 2 shows ab2, a number
 * outside 1 to 3 shows none.
 */
#include "game/monetization/framework/ABActivator.h"

#include "game/core/SaveSystem.h"

using Kvh::Save::SaveSystem;

void ABActivator::Awake() {
  if (!(SaveSystem::Level() < 10 || SaveSystem::SnowRace() == 1)) return;
  const int pattern = SaveSystem::CollectiblePatern();
  engine::Ref<engine::GameObject>* shown[] = {&ab1, &ab2, &ab3};
  for (int i = 0; i < 3; ++i)
    if (pattern == i + 1)
      if (auto* go = shown[i]->get()) go->SetActive(true);
}
