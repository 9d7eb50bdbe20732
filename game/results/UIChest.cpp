/*
 * Turns a tap on a closed chest into a reward. OnButtonPressed takes the reward from the room at
 * once and ShowReward reveals it after the opening time, so the result is settled before the card
 * appears.
 */
#include "game/results/UIChest.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/KvhVib.h"
#include "game/core/SoundManager.h"
#include "game/results/ChestManager.h"

void UIChest::OnButtonPressed() {
  ChestManager* room = manager.get();
  // The tap is dropped if this chest is already open, no key is left or the room is being left.
  if (isOpen || !room || room->currentKeyCount <= 0 || room->Leaving()) return;
  isOpen = true;
  reward = room->ChestOpened();
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayChestOpeningSound();
  StartRoutine(ShowReward());
}

engine::Routine UIChest::ShowReward() {
  co_await engine::Wait(kOpenSeconds);
  if (chestImage) chestImage->SetActive(false);
  if (rewardCard) rewardCard->SetActive(true);
  // A collectable takes the label even if coins are set too; otherwise the amount is rounded down,
  // so 149.9 reads 149.
  if (rewardText)
    rewardText->SetText(reward.collectableObject ? std::string("NEW CHARACTER")
                                                 : std::to_string(static_cast<int>(std::floor(reward.coinAmount))));
  auto* s = Kvh::Core::SoundManager::instance.get();
  if (s && reward.coinAmount > 0.f) s->PlayChestOpeningCoinSound();
  if (s && reward.collectableObject) s->PlayChestOpeningBrickSound();
}
