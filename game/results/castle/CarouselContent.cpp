#include "game/results/castle/CarouselContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/ui/UnlockableObjectBase.h"

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

namespace {

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

int SavedStep() { return Kvh::Save::SaveSystem::CarouselLvl(); }

}  // namespace

// The coin texts repeat the amounts in CarouselRewardPanel::CoinAmount for 1, 5, 8 and ids from 10
// up, so the two must change together.
const char* CarouselContent::RewardText(int id) {
  switch (id) {
    case 1: return "1500";
    case 4: return "+250";
    case 5: return "5000";
    case 7: return "+25";
    case 8: return "10000";
    default: return id >= 10 ? "10000" : "";
  }
}

bool CarouselContent::Available() const {
  if (contentId >= 10) return true;
  const bool needsSkin = skinReward;
  const bool needsColor = colorReward;
  if (needsSkin) {
    // Pay picks its skin by the same split; if the two differed, a step could count as available
    // and then give no skin.
    auto skin = contentId == 3 ? UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character)
                               : UnlockableObjectBase::GetNextUnlockableForCarosel(UnlockableType::Character);
    if (!skin) return false;
  }
  if (needsColor && !UnlockableObjectBase::GetNextUnlockableDesc(UnlockableType::Color)) return false;
  return true;
}

bool CarouselContent::Claimable() const {
  return gameObject()->activeInHierarchy() && Step() == SavedStep() &&
         engine::PlayerPrefs::GetInt(CarouselRewardPanel::kAllClaimedKey, 0) == 0;
}

void CarouselContent::Start() {
  started_ = true;
  carouselLvl = SavedStep();
  isNewUi = !CarouselRewardPanel::OldUi();
  // A passed step is gone for good.
  if (Step() < carouselLvl) {
    gameObject()->SetActive(false);
    return;
  }
  if (!isNewUi && Step() == carouselLvl) Show(contentBlocker, false);
  CarouselRewardPanel::RewardClaimed.Add(this, &CarouselContent::Refresh);
  CheckAvailability();
  Show(rvStatusShower, isRv);
  if (rewardId) rewardId->SetText(RewardText(contentId));
  Show(coinRewardIcon, coinReward);
  Show(skinRewardIcon, skinReward || colorReward);
  Show(specialRewardIcon, specialReward);
  Refresh();
}

void CarouselContent::OnEnable() {
  // An enable before Start is skipped: isNewUi is not read yet, and Start ends in its own Refresh.
  if (started_) Refresh();
}

void CarouselContent::OnDestroy() { CarouselRewardPanel::RewardClaimed.Remove(this, &CarouselContent::Refresh); }

void CarouselContent::CheckAvailability() {
  if (contentId >= 10 || !GoldReward || Available()) return;
  // The stand-in takes the place of a step with nothing left to give.
  GoldReward->gameObject()->SetActive(true);
  gameObject()->SetActive(false);
}

void CarouselContent::Refresh() {
  if (!gameObject()->activeInHierarchy()) return;
  CheckAvailability();
  if (gameObject()->activeInHierarchy()) StartRoutine(RefreshLater());
}

engine::Routine CarouselContent::RefreshLater() {
  co_await engine::Wait(0.1f);
  const bool current = Step() == SavedStep();
  if (current) {
    if (isNewUi) {
      Show(lockContent, false);
      Show(lockImage, false);
      if (claimButton) claimButton->SetInteractable(true);
    } else {
      Show(contentBlocker, false);
      for (size_t i = 0; i < panelImages.size(); ++i)
        if (panelImages[i]) panelImages[i]->color = i < 2 ? ContentpanelSelectColor : panelSelectColor;
    }
  } else if (isNewUi) {
    Show(lockContent, true);
    Show(lockImage, true);
    if (claimButton) claimButton->SetInteractable(false);
  }
}

void CarouselContent::ClaimButtonClick() {
  // Only the current step, and one claim at a time: a second press while
  // the first is paid or animated does nothing.
  if (claimPending || !Claimable()) return;
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  if (!isRv) {
    AllDesignEvent::Click("Carousel " + std::to_string(contentId), 1);
    Claim();
    return;
  }
  // The video shower asks once per video; an unfinished one pays nothing
  // and leaves the step open.
  engine::Ref<CarouselContent> self(this);
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent("RollingOffer", [self] {
    if (self) self->Claim();
  });
}

void CarouselContent::Claim() {
  // Checked again because a video leaves time between press and claim, in which the step may move
  // on or another claim begin.
  if (claimPending || !Claimable()) return;
  // Nothing in this class lowers the flag; the panel does, at the end of SlideOut and in its Awake
  // and OnDestroy.
  claimPending = true;
  if (claimButton) claimButton->SetInteractable(false);
  OnCarouselClaim(contentId);
}
