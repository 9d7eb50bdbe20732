/*
 * Runs a coin chest that becomes claimable after a wait. The ready time is stored as a date in
 * PlayerPrefs, so the wait goes by the wall clock and not by time spent in play. RaceStart writes
 * the date, Update compares it with the clock and picks a status for SetCanvas (-1 hidden, 0
 * countdown, 1 claim panel), and Claim pays, deletes the date and sets claimed, after which the
 * other steps do nothing.
 */
#include "game/results/ChestClaimCanvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Invariant.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/EndingObjectHandler.h"
#include "game/ui/StartCanvas.h"
#include "game/ui/TicketAwareControl.h"

using engine::WallClock;

namespace {

void Show(const engine::Ref<engine::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}

}  // namespace

ChestClaimCanvas::ChestClaimCanvas() = default;
ChestClaimCanvas::~ChestClaimCanvas() = default;

// A missing date and an unreadable one both come back empty; Update then idles until RaceStart
// writes a new date.
std::optional<WallClock::time_point> ChestClaimCanvas::ReadyAt() {
  const std::string text = engine::PlayerPrefs::GetString(kReadyAtKey, "");
  if (text.empty()) return std::nullopt;
  auto t = engine::Invariant::ParseDate(text);
  if (!t) engine::Log::Warning(std::string("ChestClaimCanvas: \"") + kReadyAtKey + "\" holds no date; the chest starts over");
  return t;
}

// 125 seconds give "02:05", and a negative value gives "00:00". The leading zero is fixed, so the
// format fits waits below ten minutes.
std::string ChestClaimCanvas::TimerText(long long seconds) {
  const long long r = std::max(0LL, seconds);
  const long long s = r % 60;
  return "0" + std::to_string(r / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void ChestClaimCanvas::Awake() {
  if (claimed) {
    engine::Destroy(gameObject());
    return;
  }
  // With no blocker assigned, the parent of the win panel takes that role; it stays null if there
  // is no parent.
  if (winPanelHolder && !blocker) blocker = winPanelHolder->transform()->parent() ? winPanelHolder->transform()->parent()->gameObject() : nullptr;
  claimAfterRv_ = std::make_unique<TicketAwareControl>(OnTicketClick, "SpecialChest", [this] { Claim(false); },
                                                       TicketFeedback::None, TicketWait::Never);
  // The video pays the double; a ticket in its place the plain amount.
  claimAfterRv_->requestVideo = [this](std::function<void()>) {
    // The reward handed in is not called; Claim(true) runs in its place. The reference is tested
    // because the video may end after this canvas is destroyed.
    engine::Ref<ChestClaimCanvas> self(this);
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent("SpecialChest", [self] {
      if (self) self->Claim(true);
    });
  };
  SetCanvas(-1);
  Kvh::Core::GameManager::Playable.Add(this, &ChestClaimCanvas::RaceStart);
  ::UIManager::OnSettingsActivate.Add(this, &ChestClaimCanvas::OnSettings);
}

void ChestClaimCanvas::OnDestroy() {
  Kvh::Core::GameManager::Playable.Remove(this, &ChestClaimCanvas::RaceStart);
  ::UIManager::OnSettingsActivate.Remove(this, &ChestClaimCanvas::OnSettings);
  // The control's callback holds a bare this, so a pending wait is ended here.
  if (claimAfterRv_) claimAfterRv_->Unsub();
}

void ChestClaimCanvas::RaceStart() {
  if (claimed) return;
  const auto now = WallClock::UtcNow();
  // A stored date up to this limit is kept, so another race does not restart the wait. With 60 s
  // before the timer and a maxTime of 300 s, the first race stores now + 360 s; a race 100 s later
  // finds 260 s left and changes nothing.
  const auto fresh = now + timeBeforeTimer + maxTime;
  const auto at = ReadyAt();
  // A clock set back would push the chest far out: a fresh wait at most.
  if (!at || *at > fresh) engine::PlayerPrefs::SetString(kReadyAtKey, engine::Invariant::FormatDate(fresh));
}

void ChestClaimCanvas::Update() {
  if (claimed) return;
  const auto at = ReadyAt();
  if (!at) return;
  // The cast drops fractions of a second, so the chest counts as ready when less than one second
  // remains.
  const long long left = std::chrono::duration_cast<std::chrono::seconds>(*at - WallClock::UtcNow()).count();
  // The countdown appears only within the last maxTime seconds, so the time before that passes
  // unseen. It waits while the end object is active, and showed keeps it from opening again after
  // something else has hidden it.
  if (left <= maxTime.count() && !showed && !readyForClaim && !(end && end->activeInHierarchy()) && lastStatus != 1) {
    showed = true;
    SetCanvas(0);
  }
  if (left <= 0 && !readyForClaim) {
    // Latched, so this step runs once; Claim and ClaimAfterRv refuse until it is set.
    readyForClaim = true;
    auto* start = StartCanvas::instance.get();
    if (start && start->gameObject()->activeInHierarchy())
      SetCanvas(1, "start");
    else
      SetCanvas(-1);
  }
  if (timer) timer->SetText(TimerText(left));
}

void ChestClaimCanvas::SetCanvas(int status, const std::string& callerName) {
  caller = callerName;
  SetCanvas(status);
}

void ChestClaimCanvas::SetCanvas(int status) {
  switch (status) {
    case -1:
      Show(timerShower, false);
      Show(winPanelHolder, false);
      Show(losePanelHolder, false);
      Show(blocker, false);
      // Returns without touching lastStatus, so hiding the canvas keeps the status that OnSettings
      // brings back later.
      return;
    case 0:
      Show(timerShower, true);
      Show(winPanelHolder, false);
      Show(losePanelHolder, false);
      Show(blocker, false);
      Kvh::Utility::KvhVib::Vibrate(VibType::UI);
      if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
      break;
    case 1:
      Show(timerShower, false);
      Show(blocker, true);
      Show(winPanelHolder, true);
      Show(losePanelHolder, false);
      break;
    default: break;
  }
  lastStatus = status;
}

void ChestClaimCanvas::OnSettings(bool open) {
  // Without a stored date, or once the chest is claimed, opening and closing the settings leaves
  // the panels alone.
  const bool counting = !claimed && ReadyAt().has_value();
  if (open) {
    settingsDeactivated = lastStatus != -1;
    if (counting) SetCanvas(-1);
    return;
  }
  if (counting && settingsDeactivated) SetCanvas(lastStatus);
  settingsDeactivated = false;
}

void ChestClaimCanvas::ClaimButton() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  Claim(false);
}

void ChestClaimCanvas::ClaimAfterRv() {
  if (claimed || !readyForClaim || !claimAfterRv_) return;
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  claimAfterRv_->Press();
}

void ChestClaimCanvas::Claim(bool doubled) {
  if (claimed || !readyForClaim) return;
  // Set before the payout, so a plain claim followed by a late video, or the reverse, pays only
  // the first.
  claimed = true;
  // Paid and the chest dropped in one frame: stored together.
  engine::PlayerPrefs::DeleteKey(kReadyAtKey);
  const int amount = doubled ? kCoinsAfterVideo : kCoins;
  MoneyManager::AddCash(amount);
  paidCoins_ = amount;
  Achievement::Saves::MultiplyCoinCountSave::Add(1);
  AllDesignEvent::Earn(doubled ? "TimerChestRV" : "TimerChest", amount);
  SetCanvas(-1);
  if (claimAfterRv_) claimAfterRv_->Unsub();
  engine::Transform* target = nullptr;
  // The coins fly to the waiting end panel if it has a target; otherwise the request goes out with
  // a null one.
  if (auto* panel = EndingObjectHandler::Waiting(); panel && panel->coinTarget) target = panel->coinTarget.get();
  // The cash is already added, so the callbacks are empty and the result is ignored: a fly that
  // does not happen costs the player nothing.
  Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(Kvh::UI::RewardType::Coin, target, {}, {});
}
