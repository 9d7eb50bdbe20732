/*
 * Runs the reward offer that follows a finished castle, from the notice to the end of the level.
 * CastleDone decides whether an offer is due, Offer picks the rewards and fills the panels, and
 * ClaimRewardButton or NoThanks answers it. Paths that belong to a level end lead to LevelEnd,
 * after the animations when something was claimed, while others bring back the start canvas. Three
 * flags hold this together: offering_ allows one answer per offer, levelEnded_ one level end per
 * notice, and onLvlEnd selects the way out.
 */
#include "game/results/castle/CastleRewardCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/WinLoseController.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "game/ui/UnlockableObjectBase.h"

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

namespace {

// Compared with the active scene's index in Start. In that scene the canvas keeps listening after
// an answer; elsewhere it unsubscribes.
constexpr int kCastleMapScene = 11;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

// Switches the component's whole game object, so children of the icon go with it.
template <class T>
void ShowComponent(const engine::Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

void Picture(const engine::Ref<engine::Image>& image, const std::string& sprite) {
  if (image) image->sprite = engine::Sprite::Create(sprite);
}

void Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}

int CompletedCastles() { return Kvh::Save::SaveSystem::TotalCompletedCastle(); }

}  // namespace

void CastleRewardCanvas::Start() {
  onLvlEnd = false;
  // The stored key makes this run once per save, not once per scene. onLvlEnd is false here, so it
  // can make an offer but can't end a level.
  if (engine::PlayerPrefs::GetInt(kStartedKey, 0) == 0) FirstStart();
  if (!listening_) {
    EndStageCastleActivator::CastleDone.Add(this, &CastleRewardCanvas::CastleDone);
    listening_ = true;
  }
  Show(rvStatusShower, false);
  Show(rvStatusShowerThemeCanvas, false);
  inMap = engine::SceneManager::ActiveIndex() == kCastleMapScene;
}

void CastleRewardCanvas::OnDestroy() { StopListening(); }

// The flag makes repeated calls harmless: an answered offer may have unsubscribed already when
// OnDestroy calls this again.
void CastleRewardCanvas::StopListening() {
  if (!listening_) return;
  EndStageCastleActivator::CastleDone.Remove(this, &CastleRewardCanvas::CastleDone);
  listening_ = false;
}

// Also called by CastleDone when no reward is due. It then offers if the selected skin's castle is
// complete, and otherwise ends the level.
void CastleRewardCanvas::FirstStart() {
  engine::PlayerPrefs::SetInt(kStartedKey, 1);
  engine::PlayerPrefs::SetInt(kNotTakenKey, 0);
  auto castle = EndStageCastleBaseSO::Load(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible));
  if (castle && castle->CastleCompleated()) {
    Offer();
  } else if (onLvlEnd) {
    LevelEnd();
  }
}

void CastleRewardCanvas::CastleDone(bool due) {
  if (CompletedCastles() >= kAllCastles && engine::PlayerPrefs::GetInt(kAllGivenKey, 0) == 0)
    engine::PlayerPrefs::SetInt(kAllGivenKey, 1);
  // A notice of this level's castle answered already is not answered twice.
  if (offering_) return;
  // Arms LevelEnd again for this notice. It must stay below the offering_ check, so that a
  // repeated notice leaves the pending offer's state alone.
  levelEnded_ = false;
  // Once the flag is stored, a notice skips the offer and goes straight to the level end.
  if (engine::PlayerPrefs::GetInt(kAllGivenKey, 0) == 1) {
    onLvlEnd = true;
    LevelEnd();
    return;
  }
  // Set before FirstStart and Offer, because both read it to choose between the level end and the
  // start screen.
  onLvlEnd = true;
  if (!due) {
    FirstStart();
    return;
  }
  // Claiming a block skin puts this back to 0; NoThanks leaves it as it is.
  engine::PlayerPrefs::SetInt(kNotTakenKey, 3);
  Offer();
}

void CastleRewardCanvas::Offer() {
  collectibleObject = UnlockableObjectBase::GetNextUnlockableForCastle(UnlockableType::Collectible);
  StartRoutine(ShowNoThanks());
  Show(chestCanvas, false);
  // Cleared first, so that a character from an earlier offer can't be claimed again with this one.
  skinObject = nullptr;
  // With no block skin left to unlock, one that is already unlocked is offered instead, and the
  // texts change from claim to switch.
  if (!collectibleObject) {
    collectibleObject = UnlockableObjectBase::GetNextUnlockedCollectibleForCastleTheme(UnlockableType::Collectible);
    if (collectibleObject) {
      Show(claimRewardText, false);
      Show(switchRewardText, true);
    }
  }
  const int completed = CompletedCastles();
  // The first test is needed because 0 % 4 is also 0. With 8 castles done a character is looked up
  // and the panel reads " #2"; with 6 there is none.
  const bool worldReward = completed > 0 && completed % 4 == 0;
  if (worldReward) skinObject = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  // offering_ stays false on this path, so the claim and no-thanks buttons have no effect.
  if (!collectibleObject && !skinObject) {
    // Nothing left to give: the level end (or the start screen) follows.
    if (!inMap) StopListening();
    ShowComponent(rewardCollectibleIcon, false);
    Show(RewardPanel, false);
    if (onLvlEnd) {
      LevelEnd();
    } else {
      Show(startCanvas, true);
    }
    return;
  }
  // From here until an answer, CastleDone ignores further notices and both buttons are live.
  offering_ = true;
  // A character uses the theme panel, which shows the block skin beside it with a plus when there
  // is one. A block skin alone uses the plain panel further down.
  if (skinObject) {
    const int colorIndex = UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color);
    auto color = UnlockableObjectBase::Load(UnlockableType::Color, colorIndex);
    // White leaves the picture's own colours unchanged when the selected colour has no data.
    const engine::Color tint = color ? color->unlockedColor : engine::Color::white();
    Picture(rewardCharacterIcon, skinObject->uiImage);
    if (rewardCharacterIcon) rewardCharacterIcon->color = tint;
    Picture(rewardCharacterIcon1, skinObject->uiImageStatic);
    Picture(skinClaim, skinObject->uiImage);
    if (skinClaim) skinClaim->color = tint;
    Picture(skinClaim2, skinObject->uiImageStatic);
    Show(RewardPanel, false);
    if (worldName) worldName->SetText(" #" + std::to_string(completed / 4));
    Show(RewardThemePanel, true);
    ShowComponent(rewardThemeCollectibleIcon, collectibleObject != nullptr);
    if (collectibleObject) Picture(rewardThemeCollectibleIcon, collectibleObject->uiImage);
    Show(plusImage, collectibleObject != nullptr);
  } else {
    ShowComponent(rewardCharacterIcon, false);
    Show(rvStatusShowerThemeCanvas, false);
  }
  if (!onLvlEnd) Show(startCanvas, false);
  if (collectibleObject && !skinObject) {
    Show(RewardPanel, true);
    ShowComponent(rewardCollectibleIcon, true);
    Picture(rewardCollectibleIcon, collectibleObject->uiImage);
  }
  AllDesignEvent::ShowScreenEvent("ClaimCollectible", 1);
}

engine::Routine CastleRewardCanvas::ShowNoThanks() {
  co_await engine::Wait(0.5f);
  for (auto& b : NoThanksButtons) Show(b, true);
}

// Stores the selection, then closes the panels and starts the animation. At a level end LevelEnd
// follows after 3.5 seconds, or after 5 with a character, whose routine waits 1.5 seconds first.
void CastleRewardCanvas::ClaimRewardButton(bool) {
  // One answer per offer: a second press finds nothing to claim.
  if (!offering_) return;
  offering_ = false;
  // Stored before any animation: a scene left now keeps the reward.
  if (collectibleObject) {
    collectibleObject->SetUnlockStatusData(UnlockStatus::Selected);
    UnlockableObjectBase::RaiseSelectedChangeEvent(collectibleObject.get(), UnlockableType::Collectible);
    engine::PlayerPrefs::SetInt(kNotTakenKey, 0);
  }
  if (skinObject) {
    skinObject->SetUnlockStatusData(UnlockStatus::Selected);
    UnlockableObjectBase::RaiseSelectedChangeEvent(skinObject.get(), UnlockableType::Character);
    AllDesignEvent::ShowScreenEvent("World_" + std::to_string(CompletedCastles() / 4) + "_Complete", 1);
  }
  if (onLvlEnd) engine::PlayerPrefs::SetInt(kStartWithRewardKey, 1);
  Feedback();
  if (onLvlEnd) {
    if (!inMap) StopListening();
    // With a character, SkinClaimRoutine awaits RewardCollectibles itself; starting it here too
    // would spawn the blocks twice.
    if (!skinObject) StartRoutine(RewardCollectibles());
  } else {
    Show(startCanvas, true);
  }
  AllDesignEvent::Click("ClaimCollectible", 1);
  Show(RewardPanel, false);
  Show(RewardThemePanel, false);
  if (skinObject) StartRoutine(SkinClaimRoutine());
}

engine::Routine CastleRewardCanvas::SkinClaimRoutine() {
  ShowComponent(skinClaim, true);
  co_await engine::Wait(1.5f);
  SkinClaimed();
  if (onLvlEnd) co_await RewardCollectibles();
}

engine::Routine CastleRewardCanvas::RewardCollectibles() {
  SpawnCollectibles();
  if (collectibleObject) UnlockableObjectBase::RaiseSelectedChangeEvent(collectibleObject.get(), UnlockableType::Collectible);
  // Leaves the spawned blocks time to fly before the level end takes over.
  co_await engine::Wait(3.5f);
  LevelEnd();
  Show(chestCanvas, true);
}

// Uses up the offer without storing a selection. With no animation to wait for, the level ends at
// once.
void CastleRewardCanvas::NoThanks() {
  if (!offering_) return;
  offering_ = false;
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  Show(RewardPanel, false);
  Show(RewardThemePanel, false);
  if (!onLvlEnd) {
    Show(startCanvas, true);
    return;
  }
  if (!inMap) StopListening();
  LevelEnd();
}

void CastleRewardCanvas::LevelEnd() {
  // One level end per castle notice.
  if (levelEnded_) return;
  levelEnded_ = true;
  // During the carousel flight the castle is waiting for this event, so it's raised in place of
  // the normal win.
  if (CarouselRewardPanel::OnCorouselCastle == 1) {
    OnRewardClaimDone();
    return;
  }
  Kvh::Controllers::UI::WinLoseController::OnLevelEnd(true);
}
