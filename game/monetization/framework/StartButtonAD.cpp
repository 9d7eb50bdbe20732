/*
 * Settles the badge and the text margin once, in Start; the early returns leave the text's margin
 * as it was.
 */
#include "game/monetization/framework/StartButtonAD.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/SaveSystem.h"
#include "platform/Platform.h"

void StartButtonAD::HideBadge() {
  if (auto* badge = _rewardedStatusShower.get()) {
    badge->SetEnabled(false);
    badge->gameObject()->SetActive(false);
  }
}

void StartButtonAD::Start() {
  if (engine::SceneManager::ActiveIndex() == kBossArenaIndex || platform::Publisher().IsNoAds()) {
    HideBadge();
    _noAds = true;
    engine::Destroy(this);
    return;
  }
  // Unlike the branch above, this one keeps the component alive and _noAds false.
  if (Kvh::Save::SaveSystem::Level() == 0) {
    HideBadge();
    return;
  }
  auto* text = startText.get();
  if (!text) return;
  // With the flag set, the text keeps its own left, top and bottom margins and its right one
  // becomes 460. Otherwise startTextPosition replaces all four as configured.
  if (_needAddTextOffset) {
    startTextPosition = text->margin;
    startTextPosition.z = kBadgeRightMargin;
  }
  text->margin = startTextPosition;
}
