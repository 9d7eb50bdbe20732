/*
 * A press gives sound and vibration feedback, then asks the SkinProgressAdManager for a step or a
 * claim, depending on the two flags. UISkinProgress calls SetClaim when the target is full, and
 * nothing here switches back.
 */
#include "game/ui/UISkinProgressButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/KvhVib.h"
#include "game/core/SoundManager.h"
#include "game/ui/SkinProgressAdManager.h"

void UISkinProgressButton::OnButtonPressed() {
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (!skinProgressAdManager) return;
  if (isAdd20)
    skinProgressAdManager->Plus20Ad();
  else if (isClaim)
    skinProgressAdManager->ClaimAd();
}

void UISkinProgressButton::SetClaim() {
  // OnButtonPressed tests isAdd20 first, so it has to be cleared for the claim to be reached.
  isAdd20 = false;
  isClaim = true;
  if (tmpText) tmpText->gameObject()->SetActive(false);
  if (claimText) claimText->gameObject()->SetActive(true);
}
