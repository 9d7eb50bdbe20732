/*
 * Settles each press as a ticket payment, a wait for a ticket or a video request. Press chooses
 * the path from the ticket mode and balance. A wait subscribes to four events: two that may bring
 * a ticket and lead to TicketObtained, and two that cancel through Unsub. Callbacks that can
 * outlive the control hold a weak pointer to alive_ and check it before acting.
 */
#include "game/ui/TicketAwareControl.h"

#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/ui/NoAdsCanvas.h"
#include "game/ui/NoAdsTicketRVButton.h"
#include "game/ui/TicketAbClick.h"
#include "game/ui/TicketPopUpPanel.h"
#include "game/ui/TicketWallet.h"

TicketAwareControl::TicketAwareControl(engine::Event<>& onTicketClick, std::string placement,
                                       std::function<void()> reward, TicketFeedback feedback, TicketWait wait)
    : onTicketClick_(onTicketClick),
      placement_(std::move(placement)),
      reward_(std::move(reward)),
      feedback_(feedback),
      wait_(wait) {}

TicketAwareControl::~TicketAwareControl() {
  *alive_ = false;
  Unsub();
}

bool TicketAwareControl::WaitsIn(int ab) const {
  switch (wait_) {
    case TicketWait::FromMode5: return ab >= 5;
    case TicketWait::Modes5To7: return ab >= 5 && ab <= 7;
    case TicketWait::Never: return false;
  }
  return false;
}

void TicketAwareControl::Press() {
  const int balance = TicketWallet::Count();
  const int ab = Kvh::Save::SaveSystem::TicketAb();
  // Tickets count from mode 4 up: in mode 3 a player with tickets still gets the video and keeps
  // them.
  if (ab > 3 && balance > 0) {
    PayWithTicket();
    return;
  }
  // In mode 4 with no ticket no control waits, so the video plays. In mode 8 a FromMode5 control
  // waits while a Modes5To7 one plays the video.
  if (ab > 3 && WaitsIn(ab)) {
    // Repeated presses must not subscribe again, as the stored tokens would be overwritten and the
    // earlier handlers could no longer be removed.
    if (!waiting_) StartWaiting();
    TicketAbClick::NotEnoughtTicket();
    return;
  }
  if (feedback_ == TicketFeedback::Vibration || feedback_ == TicketFeedback::Both)
    Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (feedback_ == TicketFeedback::ClickSound || feedback_ == TicketFeedback::Both)
    if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  // The video may end after the control is gone: then it pays nothing here.
  std::weak_ptr<bool> alive = alive_;
  // The reward is copied into the callback, so running it does not read members of this control.
  auto reward = [alive, reward = reward_] {
    if (auto a = alive.lock(); a && *a && reward) reward();
  };
  if (requestVideo)
    requestVideo(reward);
  else
    MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(placement_, reward);
}

void TicketAwareControl::PayWithTicket() {
  // The ticket goes first: if it cannot be spent, neither the reward nor the event follows.
  if (!TicketWallet::Spend()) return;
  if (reward_) reward_();
  onTicketClick_();
}

void TicketAwareControl::StartWaiting() {
  waiting_ = true;
  // A raise still calls handlers removed during it: each checks that its
  // control is still there.
  std::weak_ptr<bool> alive = alive_;
  auto obtained = [this, alive] {
    if (auto a = alive.lock(); a && *a) TicketObtained();
  };
  auto unsub = [this, alive] {
    if (auto a = alive.lock(); a && *a) Unsub();
  };
  rvDone_ = NoAdsTicketRVButton::OnRvTicketDone.Add(obtained);
  purchase_ = NoAdsCanvas::OnTicketPurchase.Add(obtained);
  unsubUi_ = ::UIManager::TicketUnsub.Add(unsub);
  unsubPopup_ = TicketPopUpPanel::TicketUnsub.Add(unsub);
}

void TicketAwareControl::TicketObtained() {
  // Another waiting control took the ticket that arrived: wait for the next.
  if (!waiting_ || TicketWallet::Count() <= 0) return;
  // The wait ends before paying, so a press made from inside the reward can start a new wait
  // without this call cancelling it.
  Unsub();
  PayWithTicket();
}

// Clearing every token makes repeated calls harmless, which matters because the owner, the cancel
// events and the destructor can all end the same wait.
void TicketAwareControl::Unsub() {
  waiting_ = false;
  for (auto* t : {&rvDone_, &purchase_}) {
    if (*t) (t == &rvDone_ ? NoAdsTicketRVButton::OnRvTicketDone : NoAdsCanvas::OnTicketPurchase).Remove(*t);
    *t = {};
  }
  if (unsubUi_) ::UIManager::TicketUnsub.Remove(unsubUi_);
  if (unsubPopup_) TicketPopUpPanel::TicketUnsub.Remove(unsubPopup_);
  unsubUi_ = {};
  unsubPopup_ = {};
}
