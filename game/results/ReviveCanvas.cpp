/*
 * Settles a fall as either a revive or a decline. The revive control, its video reward and the
 * SnowRevive event lead to RevivePlayer; the decline button and the countdown in Update lead to
 * NoThanksButton. Both set chosen_ before they raise OnReviveChoice, so the first one wins and
 * OnEnable opens the next round. Awake must have run first, as it builds the control and reads the
 * A/B values used by the countdown and the late button.
 */
#include "game/results/ReviveCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/core/KvhVib.h"
#include "game/core/ReviveCountSave.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/TicketAwareControl.h"
#include "platform/Platform.h"

using Kvh::Save::SaveSystem;

ReviveCanvas::ReviveCanvas() = default;
ReviveCanvas::~ReviveCanvas() = default;

void ReviveCanvas::Awake() {
  revive_ = std::make_unique<TicketAwareControl>(OnTicketClick, "Revive", [this] { RevivePlayer(); },
                                                 TicketFeedback::Vibration);
  // Once the video is asked for, the countdown stops: a timeout during the
  // video would end the level the video then revives.
  revive_->requestVideo = [this](std::function<void()> reward) {
    // Stays set until the next OnEnable, so a video that pays nothing does not restart the
    // countdown; the player then has to press a button.
    videoAsked_ = true;
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent("Revive", reward);
  };
  ::UIManager::SnowRevive.Add(this, &ReviveCanvas::RevivePlayer);
  // The A/B values hold for the scene: read once, not at every fall.
  ticketAb_ = SaveSystem::TicketAb();
  newUiAb_ = SaveSystem::NewUiAB();
}

void ReviveCanvas::OnEnable() {
  AllDesignEvent::ShowScreenEvent("Revive", 1);
  StopRoutine(lateNoThanks_);
  lateNoThanks_ = StartRoutine(LateNoThanks());
  reviveNoChoice = false;
  chosen_ = false;
  videoAsked_ = false;
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayKillTextSound();
  if (reviveButtonFill) reviveButtonFill->SetFillAmount(1.f);
  reviveCounter = 0.f;
  result = 1.f;
}

engine::Routine ReviveCanvas::LateNoThanks() {
  if (noThanksButton) noThanksButton->SetActive(false);
  if (newUiAb_ != 5) co_await engine::WaitRealtime(kNoThanksDelaySeconds);
  if (noThanksButton) noThanksButton->SetActive(true);
}

// Checked every frame, so the countdown pauses while no rewarded video is available and goes on
// from the same counter when one is.
bool ReviveCanvas::CountdownRuns() const {
  return !chosen_ && !videoAsked_ && ticketAb_ <= 4 && platform::Ads().IsRewardedVideoAvailable();
}

void ReviveCanvas::Update() {
  if (!CountdownRuns() || reviveCounter > reviveTime) return;
  reviveCounter += engine::Time::deltaTime() * engine::Time::timeScale();
  // Share of time left: 2 s into the 5 s gives (5 - 2) / 5 = 0.6 of the fill. Just past 5 s it
  // turns negative, which declines.
  result = (reviveTime - reviveCounter) / reviveTime;
  if (result < 0.f) {
    NoThanksButton();
    return;
  }
  if (reviveButtonFill) reviveButtonFill->SetFillAmount(result);
}

void ReviveCanvas::ReviveButton() {
  if (chosen_ || !revive_) return;
  revive_->Press();
}

void ReviveCanvas::RevivePlayer() {
  if (chosen_) return;
  // Set ahead of the event, so a listener that calls back into this screen cannot count a second
  // revive.
  chosen_ = true;
  if (revive_) revive_->Unsub();
  Achievement::Saves::ReviveCountSave::Add(1);
  OnReviveChoice(true);
  AllDesignEvent::Click("Revive", 1);
}

void ReviveCanvas::NoThanksButton() {
  if (chosen_) return;
  chosen_ = true;
  if (revive_) revive_->Unsub();
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  OnReviveChoice(false);
  OpenStandings();
  reviveNoChoice = true;
}

void ReviveCanvas::OnDestroy() {
  // SnowRevive belongs to the class and outlives this canvas, so the handler has to come off here.
  // revive_ is null if Awake did not run.
  if (revive_) revive_->Unsub();
  ::UIManager::SnowRevive.Remove(this, &ReviveCanvas::RevivePlayer);
  reviveNoChoice = false;
}
