#include "game/results/Bonus1V1Button.h"

#include "engine/core/GameObject.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/monetization/framework/RewardedShower.h"
#include "game/results/Bonus1V1Passable.h"
#include "game/results/UIBonusTimer.h"
#include "game/ui/TicketAwareControl.h"

using Kvh::Entity::Passables::Bonus1V1Passable;

namespace {
constexpr const char* kWatchVideo = "WatchVideo";
constexpr float kWatchSeconds = 0.1f;
// Checks before a video that never showed counts as gone.
constexpr int kWatchChecks = 3;

void SetTimersRunning(bool on) {
  for (auto* timer : engine::FindObjectsOfType<UIBonusTimer>()) on ? timer->StartTimer() : timer->StopTimer();
}
}  // namespace

Bonus1V1Button::Bonus1V1Button() = default;
Bonus1V1Button::~Bonus1V1Button() = default;

void Bonus1V1Button::Awake() {
  control_ = std::make_unique<TicketAwareControl>(OnTicketClick, kPlacement, [this] { _1V1Start(); },
                                                  TicketFeedback::None, TicketWait::FromMode5);
  // The timer waits while the video plays and goes on once it paid.
  control_->requestVideo = [this](std::function<void()> reward) {
    SetTimersRunning(false);
    auto paid = std::make_shared<bool>(false);
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(
        kPlacement, [reward, paid] {
          *paid = true;
          if (reward) reward();
          SetTimersRunning(true);
        });
    WatchVideo(paid);
  };
  Bonus1V1Passable::OnPlayerEnter1V1.Add(this, &Bonus1V1Button::Show);
  Bonus1V1Passable::OnPlayerExit1V1.Add(this, &Bonus1V1Button::Hide);
  Hide();
  // Made with its screen, after the player may have stepped in.
  for (auto* passage : engine::FindObjectsOfType<Bonus1V1Passable>())
    if (passage->PlayerInside() && !passage->Opened()) Show();
}

void Bonus1V1Button::WatchVideo(std::shared_ptr<bool> paid) {
  // A video that closes without its reward, or never shows, would leave the
  // timer stopped and the level without an end: the timer runs on then.
  CancelInvoke(kWatchVideo);
  auto checks = std::make_shared<int>(0);
  InvokeRepeating(kWatchVideo, kWatchSeconds, kWatchSeconds, [this, paid, checks] {
    if (*paid) {
      CancelInvoke(kWatchVideo);
      return;
    }
    auto* shower = engine::FindObjectOfType<MorvestaFramework::Monetization::Ads::Rewarded::RewardedShower>();
    if (++*checks < kWatchChecks || (shower && shower->IsPending())) return;
    CancelInvoke(kWatchVideo);
    SetTimersRunning(true);
  });
}

void Bonus1V1Button::OnDestroy() {
  Unsub();
  control_.reset();
  Bonus1V1Passable::OnPlayerEnter1V1.Remove(this, &Bonus1V1Button::Show);
  Bonus1V1Passable::OnPlayerExit1V1.Remove(this, &Bonus1V1Button::Hide);
}

void Bonus1V1Button::Show() {
  if (!accepted_) gameObject()->SetActive(true);
}

void Bonus1V1Button::Hide() { gameObject()->SetActive(false); }

void Bonus1V1Button::OnClick() {
  if (accepted_ || !control_) return;
  control_->Press();
  subscribedBoss = control_->Waiting();
}

void Bonus1V1Button::_1V1Start() {
  // One duel per level: a ticket and a late video do not both start it.
  if (accepted_) return;
  accepted_ = true;
  subscribedBoss = false;
  OnRVAccept();
  Hide();
}

void Bonus1V1Button::Unsub() {
  subscribedBoss = false;
  if (control_) control_->Unsub();
}
