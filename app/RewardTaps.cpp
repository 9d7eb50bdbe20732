/*
 * Answers the revive, gift, bonus and chest screens by clicking their buttons, a little on each
 * call. AfterFrame looks at the timed chest's panel, then at a pre-bonus offer not yet started,
 * then at the chest room; a waiting offer ends the frame before the room is reached. Flags kept
 * between calls stop a button from being tapped again while its screen is still up.
 */
#include "app/RewardTaps.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/results/ChestClaimCanvas.h"
#include "game/results/ChestManager.h"
#include "game/results/GiftPopupObject.h"
#include "game/results/PreBonusCanvas.h"
#include "game/results/ReviveCanvas.h"
#include "game/results/UIChest.h"
#include "game/results/WeeklyGiftPanel.h"

namespace app {
namespace {

// A player taps the chests one after another, not all in one frame.
constexpr float kChestTapSeconds = 0.4f;

bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); }

void Tap(const engine::Ref<engine::GameObject>& g) {
  if (!Shown(g)) return;
  if (auto* b = g->GetComponent<engine::Button>()) b->Click();
}

}  // namespace

// Meant to be called repeatedly: None means nothing is settled yet, and a tap made here is
// reported by a later call, once Chosen() is true.
RewardTaps::ReviveTap RewardTaps::Revive() {
  // Looked up hidden too: a revive closes the screen.
  auto* revive = engine::FindObjectOfType<ReviveCanvas>(true);
  if (!revive) return ReviveTap::None;
  if (revive->Chosen()) return ReviveCanvas::reviveNoChoice ? ReviveTap::Declined : ReviveTap::Revived;
  if (!revive->gameObject()->activeInHierarchy()) return ReviveTap::None;
  std::string choice = engine::Settings::GetString("autoplay.revive", "decline");
  if (choice != "decline" && choice != "revive") {
    engine::Log::Warning("autoplay.revive: unknown choice '" + choice + "', declining");
    choice = "decline";
  }
  // Revive is tapped once; with the flag set, later calls go on to the no-thanks button even
  // though the setting still says "revive".
  if (choice == "revive" && !revivedInLevel_) {
    revivedInLevel_ = true;
    for (auto* child : revive->transform()->children())
      if (child->gameObject()->name() == "ReviveButton") Tap(child->gameObject());
    return ReviveTap::None;
  }
  // A video on screen plays out first; a failed one leaves the no-thanks.
  if (!Shown(revive->noThanksButton)) return ReviveTap::None;
  Tap(revive->noThanksButton);
  return ReviveTap::None;
}

// The gift's claim button is found by name among the pop-up's direct children, and Tap skips it
// while hidden.
void RewardTaps::BeforeRace() {
  if (auto* weekly = engine::FindObjectOfType<WeeklyGiftPanel>()) weekly->ClaimReward();
  auto* gift = engine::FindObjectOfType<GiftPopupObject>();
  if (!gift) return;
  for (auto* child : gift->transform()->children())
    if (child->gameObject()->name() == "Claim") Tap(child->gameObject());
}

void RewardTaps::AfterFrame() {
  // The timed chest's claim panel lies over the end screen.
  if (auto* chest = engine::FindObjectOfType<ChestClaimCanvas>(); chest && Shown(chest->winPanelHolder)) {
    // One tap: a video asked for plays out.
    if (!timedChestTapped_) {
      timedChestTapped_ = true;
      // Any value other than "video" takes the plain claim.
      const bool video = engine::Settings::GetString("autoplay.timedChest", "claim") == "video";
      for (auto* child : chest->winPanelHolder->transform()->children())
        if (child->gameObject()->name() == (video ? "ClaimX2" : "Claim")) Tap(child->gameObject());
    }
  } else {
    // Ready again once the panel has gone, so the next timed chest gets its own tap.
    timedChestTapped_ = false;
  }
  if (auto* offer = engine::FindObjectOfType<PreBonusCanvas>(); offer && !offer->Started()) {
    std::string choice = engine::Settings::GetString("autoplay.preBonus", "skip");
    if (choice != "skip" && choice != "bonus" && choice != "duel") {
      engine::Log::Warning("autoplay.preBonus: unknown choice '" + choice + "', skipping");
      choice = "skip";
    }
    // The offer is taken once its no-thanks shows, as a player looks first.
    auto& noThanks = offer->preBonusNoThanksButton;
    // Until the no-thanks can be pressed nothing else is tapped, and the chest room waits as well.
    if (!noThanks || !noThanks->gameObject()->activeInHierarchy() || !noThanks->interactable()) return;
    // A chosen button that is not set falls through to the no-thanks, so the offer is still
    // answered.
    if (choice == "bonus" && offer->bonusButton) offer->bonusButton->Click();
    else if (choice == "duel" && offer->bossButton) offer->bossButton->Click();
    else noThanks->Click();
    return;
  }
  auto* room = engine::FindObjectOfType<ChestManager>();
  if (!room) {
    // Being out of the room resets the flag, which allows one purchase of extra keys per visit.
    extraKeysBought_ = false;
    return;
  }
  // One timer spaces out all the taps in the room, not just those on chests.
  if (room->Leaving() || engine::Time::unscaledTime() < nextChestTapAt_) return;
  nextChestTapAt_ = engine::Time::unscaledTime() + kChestTapSeconds;
  if (room->currentKeyCount > 0) {
    // Taps the first unopened chest and returns; the next one gets its turn on a later pass, after
    // the wait.
    for (auto* chest : room->GetComponentsInChildren<UIChest>())
      if (!chest->isOpen) {
        if (chest->chestImage) Tap(chest->chestImage);
        return;
      }
    return;
  }
  // Reached only with no keys left. The setting is off by default, and the flag is set before the
  // tap so that the following passes move on to leaving.
  if (Shown(room->adButton) && !extraKeysBought_ && engine::Settings::GetBool("autoplay.extraKeys", false)) {
    extraKeysBought_ = true;
    Tap(room->adButton);
    return;
  }
  // The continue button is preferred; the no-thanks is tapped only while continue is not shown.
  if (Shown(room->continueButton)) Tap(room->continueButton);
  else if (Shown(room->noThanksHolder)) Tap(room->noThanksHolder);
}

}  // namespace app
