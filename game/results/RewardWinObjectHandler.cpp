/*
 * Fills the result panel of a reward level and settles its prize once. SetTexts opens the round,
 * then a triple, a replay or a plain decline closes it through claimed_, with paid() of the base
 * as a second lock. The two video offers go through Request, and their rewards check the locks
 * again when the video ends. playAgain carries the choice on to StartLevelCoroutine, which replays
 * the level or leaves the next step to the base class. PlayedBonus is static and so carries over
 * to the panel of the next level.
 */
#include "game/results/RewardWinObjectHandler.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/LevelTimeList.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/CoinAnimation.h"
#include "game/results/UIEndRecordPanel.h"
#include "game/results/WinObjectHandler.h"

using Kvh::Save::SaveSystem;

namespace {
constexpr float kTimeRecordAt = 0.5f;
constexpr float kBlockRecordAt = 0.6f;

void Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}
}  // namespace

void RewardWinObjectHandler::Awake() {
  // The first panel keeps the instance slot; a later one destroys its own game object and leaves
  // the slot alone.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  if (PlayedBonus && playAgainButton) playAgainButton->gameObject()->SetActive(false);
}

void RewardWinObjectHandler::OnDestroy() {
  // The test keeps a destroyed duplicate from clearing the reference to the panel still in use.
  if (instance.get() == this) instance = nullptr;
}

void RewardWinObjectHandler::SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) {
  claimed_ = false;
  playAgain = false;
  EndingObjectHandler::SetTexts(won, standings, playerIndex);
  // Bought again once in a row: no second replay.
  if (playAgainButton) playAgainButton->gameObject()->SetActive(!PlayedBonus);
  // The factor must match the one in WinRewardGiven: a level cash of 50 is offered as 150 and then
  // paid as 150.
  if (winCollectText) winCollectText->SetText(std::to_string(3 * CoinAnimation::LevelCash()));
  SetButtons(true);
  if (gameObject()->activeInHierarchy()) StartRoutine(Records());
}

engine::Routine RewardWinObjectHandler::Records() {
  co_await engine::Wait(kTimeRecordAt);
  SetTimeData();
  // Waits the difference, 0.1 s, so the blocks appear 0.6 s after the routine began and not 1.1 s.
  co_await engine::Wait(kBlockRecordAt - kTimeRecordAt);
  SetBrickData();
}

void RewardWinObjectHandler::SetTimeData() {
  // The cast cuts off the fraction: 59.9 s counts as 59 both for the cup and for the text. The cup
  // index is set even without a panel, and is 0 without a time list.
  const int seconds = static_cast<int>(PlayerGAHandler::levelTimerWithoutAds);
  cupIndex = LevelTimeList::instance ? LevelTimeList::instance->GetCupIndex(seconds, SaveSystem::Level()) : 0;
  if (!timePanel) return;
  timePanel->gameObject()->SetActive(true);
  timePanel->SetValueText(WinObjectHandler::TimeText(seconds));
  timePanel->SetRecordImage(cupIndex);
  timePanel->ShowRecordText(true);
}

void RewardWinObjectHandler::SetBrickData() {
  const int blocks = PlayerGAHandler::blockCountOnEnd;
  badgeIndex = WinObjectHandler::BadgeFor(blocks);
  if (!brickPanel) return;
  brickPanel->gameObject()->SetActive(true);
  brickPanel->SetValueText(std::to_string(blocks));
  brickPanel->SetRecordImage(badgeIndex);
  brickPanel->ShowRecordText(true);
}

void RewardWinObjectHandler::SetButtons(bool on) {
  for (auto* b : {&collectButton, &playAgainButton, &noThanksButton})
    if (*b) (*b)->SetInteractable(on);
}

// Asking for a video does not set claimed_, because the video may end without a reward. Two
// requests can therefore be open at once, and the reward that lands first takes the prize.
void RewardWinObjectHandler::Request(const char* placement, void (RewardWinObjectHandler::*reward)()) {
  if (claimed_ || paid() || !buttonsShown) return;
  Feedback();
  // A video that ends after the panel is gone pays nothing.
  engine::Ref<RewardWinObjectHandler> self(this);
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(placement, [self, reward] {
    if (self) (self.get()->*reward)();
  });
}

void RewardWinObjectHandler::WinClaimButton() { Request(kTriplePlacement, &RewardWinObjectHandler::WinRewardGiven); }

void RewardWinObjectHandler::WinPlayAgainButton() {
  if (PlayedBonus) return;
  Request(kPlayAgainPlacement, &RewardWinObjectHandler::PlayAgainRewardGiven);
}

void RewardWinObjectHandler::WinRewardGiven() {
  if (claimed_ || paid()) return;
  claimed_ = true;
  // Three times the prize as offered, the event's doubling not applied again.
  CoinAnimation::MultiplyLevelCash(3);
  // Ends the run of replays, so the next reward level can offer one again.
  PlayedBonus = false;
  playAgain = false;
  CallCoins(true);
  SetButtons(false);
}

void RewardWinObjectHandler::PlayAgainRewardGiven() {
  if (claimed_ || paid()) return;
  claimed_ = true;
  PlayedBonus = true;
  // StartLevelCoroutine reads this later to pick the replay, so it is set before CallCoins starts
  // the payout. PlayedBonus hides the replay button on the panel after the restart.
  playAgain = true;
  SetButtons(false);
  CallCoins(false);
}

void RewardWinObjectHandler::NoThanks() {
  if (claimed_ || paid()) return;
  // Claimed before the base call, so a video reward that arrives during the exit changes nothing.
  claimed_ = true;
  Feedback();
  PlayedBonus = false;
  playAgain = false;
  EndingObjectHandler::NoThanks();
}

void RewardWinObjectHandler::StartLevelCoroutine() {
  SetButtons(false);
  succesfull = true;
  // The replay the player paid for is delivered, not the next screen.
  if (playAgain) {
    if (gameObject()->activeInHierarchy()) StartRoutine(Replay());
    return;
  }
  EndingObjectHandler::StartLevelCoroutine();
}

engine::Routine RewardWinObjectHandler::Replay() {
  co_await engine::Wait(kNextScreenDelaySeconds);
  // Marked after the delay, just before the scene changes.
  handedOn = true;
  RewardLevelHandle();
}

void RewardWinObjectHandler::RewardLevelHandle() {
  if (playAgain)
    Kvh::Core::GameManager::Restart();
  else
    Kvh::Core::GameManager::LoadNextScene();
}
