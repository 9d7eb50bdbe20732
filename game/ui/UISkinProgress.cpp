/*
 * Awake picks a locked character, draws the stored progress, adds one step and then either waits
 * with a full target or leaves a frame later. From the full state the player leaves by the claim
 * (SetNewSkinIndex) or by declining (OnClick, NextLevel, NextLevelInterior). The flags claimed_
 * and leaving_ make these exclude each other, and the delayed exits meet in LoadLevel, where
 * loads_ lets one through. Target and progress live in PlayerPrefs, so they carry over from one
 * visit to the next.
 */
#include "game/ui/UISkinProgress.h"

#include <algorithm>
#include <string>

#include "engine/core/PlayerPrefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/InterstitialRequestEventChannel.h"
#include "game/ui/UISkinProgressButton.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

constexpr int kBossSceneIndex = 10;
constexpr float kFillSeconds = 2.f;
constexpr float kCountStepSeconds = 0.05f;
constexpr float kNoThanksDelaySeconds = 0.1f;
constexpr float kClaimLeaveSeconds = 2.f;

void Vibrate() { Kvh::Utility::KvhVib::Vibrate(VibType::UI); }
Kvh::Core::SoundManager* Sound() { return Kvh::Core::SoundManager::instance.get(); }
std::string Percent(int v) { return std::to_string(v) + "%"; }
bool Locked(const std::shared_ptr<UnlockableObjectBase>& s) {
  return s && s->UnlockStatusData() == UnlockStatus::Locked;
}
// True during a game event in scenes other than kBossSceneIndex; the screen then hands over to the
// event canvas instead of loading the next scene.
bool EventElsewhere() {
  return Kvh::Core::GameManager::IsInGameEvent() && engine::SceneManager::ActiveIndex() != kBossSceneIndex;
}
}  // namespace

void UISkinProgress::Awake() {
  skinProgression = engine::PlayerPrefs::GetInt(kProgressKey, 0);
  skinIndex = engine::PlayerPrefs::GetInt(kIndexKey, -1);
  lastUnclaimedIndex = engine::PlayerPrefs::GetInt(kLastUnclaimedKey, 0);
  // No locked character is left to progress toward, so the screen leaves without showing a step.
  if (!ChooseTarget()) {
    skinIndex = -1;
    Vibrate();
    LoadLevel();
    gameObject()->SetActive(false);
    return;
  }
  // Draws the stored value first, so that ProgressSkin has a starting fill and text to animate
  // from.
  AssignProgress();
  ProgressSkin();
  // A full target keeps the screen up: nothing more runs until a button is pressed.
  if (skinProgression >= 100) {
    AllDesignEvent::ShowScreenEvent("SkinProgression", 1);
    return;
  }
  Vibrate();
  // A frame later: the screen shows its step before the loading screen covers it.
  StartRoutine(LoadNewLevel(0.f));
}

bool UISkinProgress::ChooseTarget() {
  // The stored index may be past the last character or belong to one owned since, as ProgressSkin
  // and the claim both store skinIndex + 1 without checking it. Such an index falls through to the
  // scan below.
  if (skinIndex >= 0) {
    skin = UnlockableObjectBase::Load(UnlockableType::Character, skinIndex);
    if (Locked(skin)) return true;
  }
  // The stored target is owned by now (or was never set): the first locked one.
  for (int i = 0; i < UnlockableObjectBase::MaxUnlockableCount; ++i) {
    auto candidate = UnlockableObjectBase::Load(UnlockableType::Character, i);
    if (!Locked(candidate)) continue;
    skin = candidate;
    skinIndex = i;
    // Progress belongs to one target, so a newly chosen one starts again from 0.
    skinProgression = 0;
    engine::PlayerPrefs::SetInt(kProgressKey, 0);
    engine::PlayerPrefs::SetInt(kIndexKey, i);
    return true;
  }
  skin = nullptr;
  return false;
}

void UISkinProgress::AssignProgress() {
  if (!skin) return;
  auto sprite = engine::Sprite::Create(skin->uiImage);
  if (silhoutte) {
    silhoutte->sprite = sprite;
    silhoutte->color = {0.f, 0.f, 0.f, 1.f};
  }
  if (realImage) {
    realImage->sprite = sprite;
    // The character's picture is tinted with the colour item the player has selected.
    const auto colour = UnlockableObjectBase::Load(
        UnlockableType::Color, UnlockableObjectBase::GetSelectedIndex(UnlockableType::Color));
    if (colour) realImage->color = colour->unlockedColor;
  }
  if (realImage2) realImage2->sprite = engine::Sprite::Create(skin->uiImageStatic);
  if (skinProgression >= 100) {
    skinProgression = 100;
    if (skinProgressButton) skinProgressButton->SetClaim();
  }
  const float fill = static_cast<float>(skinProgression) / 100.f;
  if (realImage) realImage->SetFillAmount(fill);
  if (realImage2) realImage2->SetFillAmount(fill);
  if (progressText) progressText->SetText(Percent(skinProgression));
}

void UISkinProgress::ProgressSkin() {
  // Capped so that the count text never starts above its end: from 100 to 100, CountText runs no
  // step at all.
  const int before = std::min(skinProgression, 100);
  int next = skinProgression + progressPerLevel;
  // Stored before the animations start, so leaving while they play does not lose the step.
  engine::PlayerPrefs::SetInt(kProgressKey, next);
  if (starsObject) starsObject->SetActive(false);
  const bool full = next >= 100;
  if (full) {
    next = 100;
    if (skinProgressButton) skinProgressButton->SetClaim();
    // Switches the container when there is one, otherwise the text's own object.
    auto show = [](const engine::Ref<engine::GameObject>& container, const engine::Ref<engine::Text>& text, bool on) {
      if (container)
        container->SetActive(on);
      else if (text)
        text->gameObject()->SetActive(on);
    };
    show(youWinContainer, youWinText, true);
    show(rewardTextsContainer, rewardText, false);
    if (loseRewardText) loseRewardText->gameObject()->SetActive(true);
    if (noThanksText) noThanksText->gameObject()->SetActive(false);
    // The next visit looks at the following character, whether this one is claimed or declined.
    engine::PlayerPrefs::SetInt(kIndexKey, skinIndex + 1);
  }
  // With the default step of 20 the text counts 20 values at 0.05 s each, so it ends after 1 s,
  // while the fill takes 2 s.
  StartRoutine(CountText(before, next));
  if (next == 100)
    if (auto* s = Sound()) s->PlaySkinProgressFillSound();
  if (realImage) {
    // Copied into locals because the completion lambda captures by value and runs after this
    // method has returned.
    engine::Ref<engine::GameObject> stars = starsObject;
    engine::Transform* self = transform();
    engine::Tween::FillAmount(realImage.get(), static_cast<float>(next) / 100.f, kFillSeconds).OnComplete([=] {
      if (!full) return;
      engine::Tween::PunchScale(self, self->localScale() * 0.25f, 0.25f, 10, 1.f);
      if (stars) stars->SetActive(true);
      if (auto* s = Sound()) s->PlaySkinProgressFullSound();
    });
  }
  if (realImage2) realImage2->SetFillAmount(1.f);
  // Not capped here: 90 + 20 leaves 110, so code that asks whether the target is full must test
  // for >= 100, not for equality.
  skinProgression += progressPerLevel;
}

engine::Routine UISkinProgress::CountText(int from, int to) {
  for (int v = from + 1; v <= to; ++v) {
    co_await engine::Wait(kCountStepSeconds);
    if (progressText) progressText->SetText(Percent(v));
  }
}

void UISkinProgress::SetNewSkinIndex() {
  if (claimed_ || leaving_ || !skin) return;
  // Set before the grant, so a repeated claim or a late decline returns at its guard.
  claimed_ = true;
  UnlockableObjectBase::Grant(UnlockableType::Character, skinIndex);
  engine::PlayerPrefs::SetInt(kIndexKey, skinIndex + 1);
  engine::PlayerPrefs::SetInt(kProgressKey, 0);
  StartRoutine(ClaimThenLeave());
}

engine::Routine UISkinProgress::ClaimThenLeave() {
  // Both buttons go at once, while the screen itself stays for kClaimLeaveSeconds to show the
  // claimed character.
  if (noThanks) noThanks->gameObject()->SetActive(false);
  if (claim) claim->gameObject()->SetActive(false);
  co_await engine::Wait(kClaimLeaveSeconds);
  Vibrate();
  LoadLevel();
}

void UISkinProgress::LoadLevel() {
  // Several routes can end here, such as an ad's close callback after a delayed leave; the first
  // one counts and later ones do nothing.
  if (loads_ > 0) return;
  if (EventElsewhere()) {
    ++loads_;
    if (auto* ui = ::UIManager::instance.get()) ui->SkinUnlockCanvasToEventCanvas();
    return;
  }
  ++loads_;
  // The load is asked for first: hiding this screen stops its routines.
  Kvh::Core::GameManager::LoadNextScene();
  if (auto* ui = ::UIManager::instance.get()) ui->SkinToLoadingCanvas();
  if (skinCanvas) skinCanvas->SetActive(false);
}

void UISkinProgress::SkinProgressNoThanks() {
  Vibrate();
  StartRoutine(LoadNewLevel(kNoThanksDelaySeconds));
}

engine::Routine UISkinProgress::LoadNewLevel(float seconds) {
  if (seconds > 0.f)
    co_await engine::Wait(seconds);
  else
    co_await engine::NextFrame();
  LoadLevel();
}

void UISkinProgress::NextLevelInterior() {
  if (leaving_ || claimed_) return;
  leaving_ = true;
  Vibrate();
  LoadLevel();
}

void UISkinProgress::OnClick() {
  // During an event the decline goes straight to the event canvas, without an interstitial and
  // without the writes NextLevel makes.
  if (EventElsewhere()) {
    if (leaving_ || claimed_) return;
    leaving_ = true;
    Vibrate();
    if (auto* ui = ::UIManager::instance.get()) ui->SkinUnlockCanvasToEventCanvas();
    return;
  }
  NextLevel();
}

void UISkinProgress::NextLevel() {
  // One decline: a second press before the ad covers the screen would load twice.
  if (leaving_ || claimed_) return;
  leaving_ = true;
  if (skinProgression >= 100) {
    skinProgression = 100;
    // A declined target gives up its progress, so the next character starts from 0.
    engine::PlayerPrefs::SetInt(kProgressKey, 0);
    lastUnclaimedIndex = skinIndex;
    if (!UnlockableObjectBase::GetNextUnlockable(UnlockableType::Character))
      lastUnclaimedIndex = 0;
    else if (lastUnclaimedIndex == 22)
      lastUnclaimedIndex = 23;
    // Stored one above the index: declining character 4 stores 5, character 22 is moved to 23 and
    // stores 24, and 1 is stored when GetNextUnlockable finds nothing.
    engine::PlayerPrefs::SetInt(kLastUnclaimedKey, lastUnclaimedIndex + 1);
  }
  Vibrate();
  if (auto* s = Sound()) s->PlayButtonPressSound();
  if (Kvh::Save::SaveSystem::Level() == 2) {
    SkinProgressNoThanks();
    return;
  }
  if (Kvh::Save::SaveSystem::FireAbGroup() == 3) SkinProgressNoThanks();
  using namespace MorvestaFramework::Monetization::Ads::Interstitials;
  // With no subscriber nobody would call OnInterstitialClose, so the screen leaves by itself.
  if (!InterstitialRequestEventChannel::OnRequest.HasSubscribers()) {
    SkinProgressNoThanks();
    return;
  }
  InterstitialData data;
  data.interstitialName = kInterstitial;
  // The ad can close after this screen is gone, so the callback holds a Ref and tests it instead
  // of using a bare this.
  engine::Ref<UISkinProgress> self(this);
  data.InterstitialCallbackData.OnInterstitialClose = [self] {
    if (self) self->SkinProgressNoThanks();
  };
  InterstitialRequestEventChannel::InvokeEvent(data);
}
