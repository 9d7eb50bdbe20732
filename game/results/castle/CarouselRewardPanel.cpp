/*
 * Pays claimed carousel steps and plays what follows. OpenPopUp books the reward and the next step
 * through Pay, fills the popup and leads to SlideOut, at once in the new UI or after the popup's
 * button in the old one. SlideOut moves the content away, reports the claim, reopens the track and
 * lets AfterClaim act on the step now saved. activeIndex and the two unlockable rewards carry the
 * claim across these stages, so they have to stay unchanged until AfterClaim has used them.
 */
#include "game/results/castle/CarouselRewardPanel.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/ABController.h"
#include "game/results/castle/CarouselContent.h"
#include "game/results/castle/CastlePortal.h"
#include "game/results/castle/CastlePortalPathSlerp.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/UnlockableObjectBase.h"

using Kvh::Save::SaveSystem;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;
using PlayerStack = Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;

namespace {

constexpr int kBossArenaScene = 10;

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

void Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}

// A null item clears the sprite, while the tint is set either way.
void Picture(const engine::Ref<engine::Image>& image, const UnlockableObjectBase* item, bool isStatic,
             engine::Color tint) {
  if (!image) return;
  image->sprite = item ? engine::Sprite::Create(isStatic ? item->uiImageStatic : item->uiImage) : nullptr;
  image->color = tint;
}

void SelectionChange(const std::shared_ptr<UnlockableObjectBase>& item, UnlockableType type) {
  if (item) UnlockableObjectBase::RaiseSelectedChangeEvent(item.get(), type);
}

PlayerStack* FindPlayerStack() {
  auto* player = engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>();
  return player ? player->GetComponent<PlayerStack>() : nullptr;
}

}  // namespace

// Groups 0 and 5 wait for the popup's button after a claim; the others go straight on to the
// slide-out.
bool CarouselRewardPanel::OldUi() {
  const int ab = SaveSystem::NewUiAB();
  return ab == 0 || ab == 5;
}

int CarouselRewardPanel::CoinAmount(int id) {
  if (id == 1) return 1500;
  if (id == 5) return 5000;
  if (id == 8 || id >= 10) return 10000;
  return 0;
}

void CarouselRewardPanel::Awake() {
  CarouselContent::claimPending = false;
  allRewardClaimed = engine::PlayerPrefs::GetInt(kAllClaimedKey, 0) == 1;
  const int level = SaveSystem::Level();
  // The early return leaves subscribed_ false, so OnDestroy knows there is nothing to remove.
  if (allRewardClaimed || engine::SceneManager::ActiveIndex() == kBossArenaScene || level <= 3) {
    Show(carouselButton, false);
    return;
  }
  // Opens by itself once on level 4 and on every third level from 8 on.
  const bool popupLevel = level == 4 || ((level + 1) % 3 == 0 && level >= 6);
  // The level is part of the key: replaying level 8 does not open the panel again, while level 11
  // still can.
  const std::string popupKey = kPopupKey + std::to_string(level);
  if (popupLevel && engine::PlayerPrefs::GetInt(popupKey, 0) == 0) {
    engine::PlayerPrefs::SetInt(popupKey, 1);
    Show(panel, true);
  }
  CarouselContent::OnCarouselClaim.Add(this, &CarouselRewardPanel::OpenPopUp);
  MoneyManager::OnMoneyChange.Add(this, &CarouselRewardPanel::ShowBalance);
  CastlePortalPathSlerp::OnCarouselCastleDone.Add(this, &CarouselRewardPanel::CarouselCastleDone);
  subscribed_ = true;
  ShowBalance();
  if (!collectibleHandler) collectibleHandler = FindPlayerStack();
  RefreshPreviews();
}

void CarouselRewardPanel::OnDestroy() {
  // The flag is static and outlives the panel. A panel destroyed during the slide-out never
  // reaches the line that lowers it, and later claims would be refused.
  CarouselContent::claimPending = false;
  if (!subscribed_) return;
  CarouselContent::OnCarouselClaim.Remove(this, &CarouselRewardPanel::OpenPopUp);
  MoneyManager::OnMoneyChange.Remove(this, &CarouselRewardPanel::ShowBalance);
  CastlePortalPathSlerp::OnCarouselCastleDone.Remove(this, &CarouselRewardPanel::CarouselCastleDone);
  subscribed_ = false;
}

void CarouselRewardPanel::ShowBalance() {
  if (scct) scct->SetText(std::to_string(MoneyManager::GetCash()));
}

void CarouselRewardPanel::PanelOpenButton() {
  Feedback();
  Show(panel, true);
}

void CarouselRewardPanel::PanelCloseButton() {
  Feedback();
  Show(panel, false);
}

void CarouselRewardPanel::Pay(int id) {
  // Rewards of an earlier claim are dropped first, because the popup and AfterClaim go by whether
  // these pointers are set.
  unlockableColorReward = nullptr;
  unlockableSkinReward = nullptr;
  const int amount = CoinAmount(id);
  if (amount > 0) {
    MoneyManager::AddCash(amount);
    AllDesignEvent::Earn("Carousel", amount);
  }
  // Step 3 gives both a colour and a skin. Ids 4, 6 and 7 grant nothing at this point: 4 is served
  // by the castle flight, 6 and 7 by the keys set below.
  if (id == 0 || id == 3) {
    unlockableColorReward = UnlockableObjectBase::GetNextUnlockableDesc(UnlockableType::Color);
    if (unlockableColorReward) unlockableColorReward->SetUnlockStatusData(UnlockStatus::Selected);
  }
  if (id == 2 || id == 9) unlockableSkinReward = UnlockableObjectBase::GetNextUnlockableForCarosel(UnlockableType::Character);
  if (id == 3) unlockableSkinReward = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  if (unlockableSkinReward) unlockableSkinReward->SetUnlockStatusData(UnlockStatus::Selected);
  // The track moves on with the payment, in the same frame: a restart or a
  // kill during the animation neither pays this step again nor skips one.
  const int next = SaveSystem::CarouselLvl() + 1;
  SaveSystem::SetCarouselLvl(next);
  // These compare the step after the paid one, so paying step 6 sets this key and paying step 7
  // the one below.
  if (next == 7) engine::PlayerPrefs::SetInt(kAiSkinUnlockKey, 1);
  if (next == 8) engine::PlayerPrefs::SetInt(kStartWith25Key, 1);
  if (next >= kSteps) engine::PlayerPrefs::SetInt(kAllClaimedKey, 1);
}

void CarouselRewardPanel::OpenPopUp(int id) {
  // Comes before any display, so the code below can read the rewards and the new balance.
  Pay(id);
  activeIndex = id;
  const int amount = CoinAmount(id);
  if (amount > 0) {
    Show(popupGold, true);
    if (!OldUi()) Show(cashRow, true);
    // The coins are already booked, so the text starts from the balance before them: with 500 in
    // hand and 1500 paid, it opens at 500 and counts up.
    displayedCash_ = MoneyManager::GetCash() - amount;
    if (scct) scct->SetText(std::to_string(displayedCash_));
    // Rounded up so the steps do not fall short: 1500 over 7 coins would be 215 each, 1505 in all,
    // and the second callback then writes the true balance. With no coin count the whole amount is
    // one step, which avoids dividing by zero.
    const int coinStep = Kvh::UI::RewardSpawner::CoinCount > 0
                             ? static_cast<int>(std::ceil(static_cast<float>(amount) / Kvh::UI::RewardSpawner::CoinCount))
                             : amount;
    engine::Ref<CarouselRewardPanel> self(this);
    const bool flying = Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(
        Kvh::UI::RewardType::Coin, coinTarget.get(),
        [self, coinStep] {
          if (!self) return;
          if (self->cashTextAnim) self->cashTextAnim->SetTrigger("Play");
          self->displayedCash_ += coinStep;
          if (self->scct) self->scct->SetText(std::to_string(self->displayedCash_));
        },
        [self] {
          if (self) self->ShowBalance();
        });
    // Without a flight the callbacks cannot be relied on to finish the count, so the true balance
    // is written at once.
    if (!flying) ShowBalance();
  } else if (id == 0 || id == 2 || id == 3 || id == 9) {
    if (unlockableColorReward && popupColor) popupColor->color = unlockableColorReward->unlockedColor;
    if (id == 0) {
      // A colour step shows the character now selected in the new colour; a skin step, further
      // down, shows the new character in the selected colour's locked tint.
      auto character = UnlockableObjectBase::Load(UnlockableType::Character,
                                                  UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character));
      const engine::Color tint = unlockableColorReward ? unlockableColorReward->unlockedColor : engine::Color::white();
      Show(popupCharacter, true);
      Picture(popupCharacterImage, character.get(), false, tint);
      if (colorRewardText) {
        colorRewardText->SetText("New Skin Color");
        colorRewardText->gameObject()->SetActive(true);
      }
    } else if (unlockableSkinReward) {
      auto color = UnlockableObjectBase::Load(UnlockableType::Color, UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color));
      const engine::Color tint = color ? color->lockedColor : engine::Color::white();
      Show(popupCharacter, true);
      Show(popupCharacter2, true);
      Picture(popupCharacterImage, unlockableSkinReward.get(), false, tint);
      Picture(popupCharacter2Image, unlockableSkinReward.get(), true, tint);
    }
  } else if (id == 4) {
    Show(special250, true);
  } else if (id == 6) {
    Show(specialOp, true);
  } else if (id == 7) {
    Show(special25, true);
  }
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlaySkinUnlockSound();
  // The old UI stops here with popupWaiting_ raised; PopupContinue picks the claim up again.
  if (OldUi()) {
    Show(popupPanel, true);
    popupWaiting_ = true;
    return;
  }
  // An object that is already active gets nothing from SetActive, so a later claim replays the
  // particle instead.
  if (confettiObject && !confettiObject->activeSelf()) {
    confettiObject->SetActive(true);
  } else if (confettiParticle) {
    confettiParticle->Play();
  }
  Continue();
}

void CarouselRewardPanel::PopupContinue() {
  // The popup's button answers once per claim.
  if (!popupWaiting_) return;
  popupWaiting_ = false;
  Feedback();
  if (popupPanelAnimator) popupPanelAnimator->SetTrigger("close");
  engine::Ref<engine::GameObject> popup = popupPanel;
  // The popup hides on its own timer. The slide-out does not wait for it, but starts with a 0.7
  // second pause of its own.
  Invoke("HidePopup", 0.5f, [popup] { Show(popup, false); });
  Continue();
}

void CarouselRewardPanel::Continue() {
  // Stays locked until SlideOut hands it back near its end.
  if (closeButton) closeButton->SetInteractable(false);
  const int slot = activeIndex > 9 ? activeIndex - 10 : activeIndex;
  StartRoutine(SlideOut(slot));
}

engine::Routine CarouselRewardPanel::SlideOut(int slot) {
  sliding_ = true;
  // A slot outside Contents gives no content. The routine then skips the movement but still runs
  // its closing steps, without which the claim would stay pending.
  engine::Ref<CarouselContent> content = slot >= 0 && slot < static_cast<int>(Contents.size()) ? Contents[slot] : nullptr;
  // A stand-in slides out in its step's place.
  if (activeIndex >= 10 && content && content->GoldReward) content = content->GoldReward;
  const bool newUi = ABController::NewUIActive;
  if (emptyContent) {
    emptyContent->sizeDelta.y = newUi ? 516.f : 410.f;
    emptyContent->gameObject()->SetActive(true);
  }
  co_await engine::Wait(0.7f);
  if (content) {
    auto* t = content->transform();
    const glm::vec3 from = t->localPosition();
    const glm::vec3 to{from.x + 1074.73f, from.y, 0.f};
    // In-out quintic over one second.
    for (float e = 0.f; e < 1.f;) {
      e = std::min(1.f, e + engine::Time::deltaTime());
      // Slow at both ends: k is about 0.016 at e = 0.25, 0.5 at the middle and 1 at the end. As e
      // is capped at 1, the last pass lands exactly on the target.
      const float k = e < 0.5f ? 16.f * e * e * e * e * e : 1.f - std::pow(-2.f * e + 2.f, 5.f) / 2.f;
      // The routine sleeps between frames, so the content is tested again each time before it is
      // moved.
      if (content) content->transform()->SetLocalPosition(from + (to - from) * k);
      co_await engine::NextFrame();
    }
    if (content) content->gameObject()->SetActive(false);
  }
  co_await engine::Wait(1.5f);
  if (emptyContent) {
    emptyContent->transform()->SetLocalScale(glm::vec3(0.f));
    emptyContent->sizeDelta.y = newUi ? -120.f : 0.f;
  }
  sliding_ = false;
  // Raised while claimPending still refuses presses, so contents and marker hear of the new step
  // before another claim can begin.
  RewardClaimed();
  CarouselContent::claimPending = false;
  if (closeButton) closeButton->SetInteractable(true);
  AfterClaim();
  for (auto* g : {&popupGold, &special250, &specialOp, &special25, &popupCharacter, &popupCharacter2, &cashRow})
    Show(*g, false);
  if (colorRewardText) colorRewardText->gameObject()->SetActive(false);
  // Follows AfterClaim, so the previews are drawn after its selection events.
  RefreshPreviews();
}

void CarouselRewardPanel::AfterClaim() {
  const int step = SaveSystem::CarouselLvl();
  bool close = false;
  switch (step) {
    case 1:
      SelectionChange(unlockableColorReward, UnlockableType::Color);
      StartWithNewSkin();
      close = true;
      break;
    case 3:
      SelectionChange(unlockableSkinReward, UnlockableType::Character);
      StartWithNewSkin();
      close = true;
      break;
    case 4:
      SelectionChange(unlockableSkinReward, UnlockableType::Character);
      SelectionChange(unlockableColorReward, UnlockableType::Color);
      StartWithNewSkin();
      close = true;
      break;
    case 5: StartRoutine(FlyToCastleSequence()); break;
    case 7:
      StartWithNewSkin();
      close = true;
      break;
    case 8:
      StartWith25();
      close = true;
      break;
    case kSteps:
      SelectionChange(unlockableSkinReward, UnlockableType::Character);
      StartWithNewSkin();
      Show(carouselButton, false);
      Show(panel, false);
      break;
    default: break;
  }
  // Only the cases that set close depend on the UI; step 5 and the last step hide the panel in
  // either one.
  if (close && !ABController::NewUIActive) Show(panel, false);
}

engine::Routine CarouselRewardPanel::FlyToCastleSequence() {
  Show(panel, false);
  Show(startCanvas, false);
  // Read before the promo is hidden, so that CarouselCastleDone brings back only one that was
  // switched on.
  crossPromoWasShown_ = crossPromo && crossPromo->activeSelf();
  Show(crossPromo, false);
  // Raised ahead of the flight, so the branch below that gives the flight up has to lower it
  // again.
  OnCorouselCastle = 1;
  co_await engine::Wait(0.25f);
  // The search in Awake may have found no player, so it is repeated just before the blocks are
  // handed over.
  if (!collectibleHandler) collectibleHandler = FindPlayerStack();
  if (collectibleHandler) collectibleHandler->AddHackyCollectible(250);
  co_await engine::Wait(1.f);
  // Nobody to answer the portal: no flight would bring the screen back, so
  // the blocks stay for the race and the start screen returns.
  if (!CastlePortal::OnEndStageStarted.HasSubscribers()) {
    OnCorouselCastle = 0;
    CarouselCastleDone();
    co_return;
  }
  FlyCastle();
}

// Answers the end of the flight and is also called directly when no flight can start; either way
// it undoes what FlyToCastleSequence hid.
void CarouselRewardPanel::CarouselCastleDone() {
  Show(startCanvas, true);
  if (crossPromoWasShown_) Show(crossPromo, true);
  Show(panel, true);
}

void CarouselRewardPanel::RefreshPreviews() {
  auto selectedBlock = UnlockableObjectBase::Load(UnlockableType::Collectible,
                                                  UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible));
  for (size_t i = 0; i < collectibleCastle.size() && i < 2; ++i)
    Picture(collectibleCastle[i], selectedBlock.get(), false, engine::Color::white());
  auto selectedColor = UnlockableObjectBase::Load(UnlockableType::Color, UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color));
  const engine::Color locked = selectedColor ? selectedColor->lockedColor : engine::Color::white();
  if (!updateColor.empty() && updateColor[0]) updateColor[0]->color = locked;
  auto nextColor = UnlockableObjectBase::GetNextUnlockableDesc(UnlockableType::Color);
  // With no colour left to unlock, white leaves the pictures untinted.
  const engine::Color next = nextColor ? nextColor->unlockedColor : engine::Color::white();
  auto selected = UnlockableObjectBase::Load(UnlockableType::Character,
                                             UnlockableObjectBase::GetSelectedIndex(UnlockableType::Character));
  auto carousel = UnlockableObjectBase::GetNextUnlockableForCarosel(UnlockableType::Character);
  auto locked1 = UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character);
  // Both picture lists share this order. Even slots, the selected character and the next plain
  // skin, take the next colour; odd slots, both the carousel skin, take the locked tint. A shorter
  // list just shows its first entries.
  const UnlockableObjectBase* items[4] = {selected.get(), carousel.get(), locked1.get(), carousel.get()};
  for (size_t i = 0; i < 4; ++i) {
    const engine::Color tint = i % 2 == 0 ? next : locked;
    if (i < Characters1.size()) Picture(Characters1[i], items[i], false, tint);
    if (i < Characters2.size()) Picture(Characters2[i], items[i], true, tint);
  }
}
