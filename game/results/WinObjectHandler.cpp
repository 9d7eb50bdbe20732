/*
 * Drives the won-level panel from its first reveal to the payout. SetTexts resets the round,
 * chooses the gauge or the plain x2 by UI group and starts Records, which derives cup, badge,
 * stars and rank in that order. Both claim controls end in WinRewardGiven, which multiplies the
 * level cash by coeff and then pays, while NoThanks closes the round without the multiplier. Those
 * two share claimed_ as a lock, so whichever runs first decides the round.
 */
#include "game/results/WinObjectHandler.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/LevelTimeList.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/CoinAnimation.h"
#include "game/results/MiniGame.h"
#include "game/results/RewardWinObjectHandler.h"
#include "game/results/UIEndRecordPanel.h"

using Kvh::Save::SaveSystem;

namespace {
// Moments counted from the start of Records, not gaps between steps. Keep them ascending, because
// Records waits for their differences.
constexpr float kTimeRecordAt = 0.5f;
constexpr float kBlockRecordAt = 0.6f;
constexpr float kStarsAt = 0.7f;
constexpr float kVideoDelaySeconds = 0.5f;
constexpr float kCollectedHoldSeconds = 1.f;
constexpr float kTurnOffMiniSeconds = 1.25f;
constexpr const char* kStarCountKey = "StarCount";
}  // namespace

// Folds the angle into -180 to 180 and drops the sign, so both sides of zero pay alike: 300
// becomes -60, then 60, and gives 2. The comparisons are strict, so exactly 10, exactly 50 and
// everything from 80 up fall through to the last return, 3.
int WinObjectHandler::MultiplierAt(float degrees) {
  float a = std::fmod(degrees, 360.f);
  if (a < 0.f) a += 360.f;
  if (a > 180.f) a -= 360.f;
  const float m = std::abs(a);
  if (m > 50.f && m < 80.f) return 2;
  if (m > 10.f && m < 50.f) return 3;
  if (m < 10.f) return 5;
  return 3;
}

// A count must exceed a threshold to pass it: 10 blocks give badge 0, 11 give 1 and 51 give 4, the
// highest.
int WinObjectHandler::BadgeFor(int blocks) {
  int badge = 0;
  for (int threshold : kBadgeBlocks)
    if (blocks > threshold) ++badge;
  return badge;
}

// The better of cup and badge decides, held between 1 and 3, so a win without either still earns
// one star.
int WinObjectHandler::StarsFor(int cup, int badge) {
  if (cup >= 3 || badge >= 3) return 3;
  if (badge == 2 || cup == 2) return 2;
  return 1;
}

// The rules run from the top down, and a 4 on either side outranks the rest. A 2 paired with a 0
// matches no rule and keeps the previous rank.
int WinObjectHandler::GaugeRank(int c, int b, int previous) {
  if (c == 4 || b == 4) return 5;
  if (c == 3) return b == 3 ? 4 : 3;
  if (b == 3) return 3;
  if (c == 2 && b == 2) return 2;
  if (c == 2 && b == 1) return 1;
  if (c == 1 && b == 2) return 1;
  if (c <= 1 && b <= 1) return 0;
  return previous;
}

// Ranks 1 to 5 map to 30, 45, 60, 75 and 90; rank 0 and anything out of range give 15.
int WinObjectHandler::TargetPercentFor(int rank) { return rank >= 1 && rank <= 5 ? 15 * rank + 15 : 15; }

// Both parts are padded to two digits: 600 seconds is the first value without a leading zero and
// gives "10:00s".
std::string WinObjectHandler::TimeText(int seconds) {
  const int minutes = seconds / 60;
  const int rest = seconds % 60;
  std::string text = (seconds < 600 ? "0" : "") + std::to_string(minutes) + ":";
  text += (rest <= 9 ? "0" : "") + std::to_string(rest) + "s";
  return text;
}

// The meter takes precedence over the needle. With neither present the current coeff stands, which
// SetTexts has set to 2.
int WinObjectHandler::GetSpinnerValue() const {
  if (miniGame) return miniGame->GetBonusValue();
  if (!spinner) return coeff;
  return MultiplierAt(spinner->eulerAngles().z);
}

void WinObjectHandler::FillStandings(const Kvh::Controllers::UI::Standings& standings, int place) {
  EndingObjectHandler::FillStandings(standings, place);
  if (winCollectText) winCollectText->SetText(std::to_string(2 * CoinAnimation::LevelCash()));
}

void WinObjectHandler::SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) {
  // A replayed level is a reward level: its own panel takes the win.
  engine::Transform* holder = transform()->parent();
  auto* reward = holder ? holder->GetComponentInChildren<RewardWinObjectHandler>(true) : nullptr;
  // Hidden before the test, so a reward panel left open does not stay beside this one when this
  // one takes the result.
  if (reward) reward->gameObject()->SetActive(false);
  if (won && Kvh::Core::GameManager::TargetLevelIndex && reward) {
    // With this off, both claim handlers of this panel return at once, leaving the claim to the
    // reward panel.
    buttonsShown = false;
    reward->gameObject()->SetActive(true);
    gameObject()->SetActive(false);
    reward->SetTexts(won, standings, playerIndex);
    return;
  }
  // The panel keeps its fields between showings; a claimed_ left true would make every claim of
  // the new round return early.
  claimed_ = false;
  stopped = false;
  coeff = 2;
  claim_.Unsub();
  gauge_.Unsub();
  EndingObjectHandler::SetTexts(won, standings, playerIndex);
  if (collectedText) collectedText->SetText(std::to_string(CoinAnimation::LevelCash()));
  // New-UI group 4 offers the plain x2; every other group the gauge.
  gaugeVariant_ = SaveSystem::NewUiAB() != 4;
  if (gaugeVariant_) {
    if (winCollectButton) winCollectButton->gameObject()->SetActive(false);
    if (miniGame) {
      miniGame->gameObject()->SetActive(true);
    } else if (oldMiniGame) {
      oldMiniGame->SetActive(true);
    }
    // The needle swings only without a meter, since GetSpinnerValue ignores the spinner when a
    // meter exists.
    needleRunning_ = !miniGame;
    needleTime_ = 0.f;
    if (miniGameObjButton) miniGameObjButton->gameObject()->SetActive(true);
  } else {
    TurnOffMini();
    if (winCollectButton) winCollectButton->gameObject()->SetActive(true);
    if (miniGameObjButton) miniGameObjButton->gameObject()->SetActive(false);
  }
  SetButtons(true);
  if (gameObject()->activeInHierarchy()) StartRoutine(Records());
}

// Stars and rank are computed from cupIndex and badgeIndex, so both records must be set before the
// last step.
engine::Routine WinObjectHandler::Records() {
  co_await engine::Wait(kTimeRecordAt);
  SetTimeData();
  co_await engine::Wait(kBlockRecordAt - kTimeRecordAt);
  SetBrickData();
  co_await engine::Wait(kStarsAt - kBlockRecordAt);
  HandleStars();
  HandleScroller();
}

void WinObjectHandler::Update() {
  if (stopped) return;
  if (needleRunning_ && spinner) {
    // Back and forth between rest and -80° in half a second each way.
    needleTime_ += engine::Time::deltaTime();
    // Phase runs from 0 to 2 and is mirrored above 1. After 0.75 s it is 1.5, so t is 0.5 and the
    // needle stands at -40 degrees.
    const float phase = std::fmod(needleTime_ / kNeedleSwingSeconds, 2.f);
    const float t = phase <= 1.f ? phase : 2.f - phase;
    glm::vec3 e = spinner->localEulerAngles();
    e.z = -kNeedleDegrees * t;
    spinner->SetLocalEulerAngles(e);
  }
  if (winText) winText->SetText(std::to_string(GetSpinnerValue() * CoinAnimation::LevelCash()));
}

void WinObjectHandler::SetButtons(bool on) {
  for (auto* b : {&winCollectButton, &miniGameObjButton})
    if (*b) (*b)->SetInteractable(on);
}

void WinObjectHandler::StopNeedle() { needleRunning_ = false; }

// Freezes the prize: coeff takes the value shown now, and stopped ends the per-frame text updates.
void WinObjectHandler::TakeCoeff() {
  StopNeedle();
  coeff = GetSpinnerValue();
  stopped = true;
}

void WinObjectHandler::OnGaugeButtonClick() {
  if (claimed_ || paid() || !buttonsShown) return;
  // Every path reads the multiplier where the needle stands now.
  TakeCoeff();
  // coeff is already taken here, so neither stopping the meter nor the delay before the video can
  // change the prize.
  gauge_.requestVideo = [this](std::function<void()> reward) {
    if (miniGame) miniGame->Stop();
    if (miniGameObjButton) miniGameObjButton->SetInteractable(false);
    StartRoutine(RequestAfter(kVideoDelaySeconds, std::move(reward)));
  };
  gauge_.Press();
}

// The reward is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by then.
engine::Routine WinObjectHandler::RequestAfter(float seconds, std::function<void()> reward) {
  co_await engine::Wait(seconds);
  MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel::InvokeEvent(kPlacement, reward);
}

void WinObjectHandler::WinClaimButton() {
  if (claimed_ || paid() || !buttonsShown) return;
  claim_.Press();
}

void WinObjectHandler::WinRewardGiven() {
  // A second reward (a late video after no thanks, a ticket after a video)
  // pays nothing.
  if (claimed_ || paid()) return;
  // Set before anything is paid, because the payout may wait a second in HoldCollected and a
  // second reward could arrive meanwhile.
  claimed_ = true;
  claim_.Unsub();
  gauge_.Unsub();
  SetButtons(false);
  if (noThanksButton) noThanksButton->SetInteractable(false);
  Achievement::Saves::MultiplyCoinCountSave::Add(1);
  // Must come before the text is refreshed below, which reads LevelCash again to show the new sum.
  CoinAnimation::MultiplyLevelCash(coeff);
  if (coeff > 1 && collectedText && gameObject()->activeInHierarchy()) {
    collectedText->SetText(std::to_string(CoinAnimation::LevelCash()));
    StartRoutine(HoldCollected());
    return;
  }
  Pay();
}

engine::Routine WinObjectHandler::HoldCollected() {
  co_await engine::Wait(kCollectedHoldSeconds);
  Pay();
}

void WinObjectHandler::Pay() {
  CallCoins(true);
  SetButtons(false);
  if (noThanksButton) noThanksButton->SetInteractable(false);
  AllDesignEvent::Click("EndLevelWinning", 1);
  if (gameObject()->activeInHierarchy()) StartRoutine(TurnOffMiniAfter(kTurnOffMiniSeconds));
}

engine::Routine WinObjectHandler::TurnOffMiniAfter(float seconds) {
  co_await engine::Wait(seconds);
  TurnOffMini();
}

void WinObjectHandler::NoThanks() {
  if (claimed_ || paid()) return;
  // Taking the lock without touching the cash means a video reward that arrives later is dropped
  // by the guard in WinRewardGiven.
  claimed_ = true;
  claim_.Unsub();
  gauge_.Unsub();
  SetButtons(false);
  EndingObjectHandler::NoThanks();
  StopNeedle();
  stopped = true;
  TurnOffMini();
}

void WinObjectHandler::TurnOffMini() {
  if (miniGame)
    miniGame->gameObject()->SetActive(false);
  else if (oldMiniGame)
    oldMiniGame->SetActive(false);
}

void WinObjectHandler::StartLevelCoroutine() {
  SetButtons(false);
  EndingObjectHandler::StartLevelCoroutine();
  for (auto* b : {&winCollectButton, &miniGameObjButton})
    if (*b) (*b)->gameObject()->SetActive(false);
}

void WinObjectHandler::SetTimeData() {
  // The cast drops the fraction, so 75.9 s counts as 75. The cup is worked out before the panel
  // check, because stars and rank need it even without a panel.
  const int seconds = static_cast<int>(PlayerGAHandler::levelTimerWithoutAds);
  // The won level is already counted by now.
  cupIndex = LevelTimeList::instance ? LevelTimeList::instance->GetCupIndex(seconds, SaveSystem::Level() / 3) : 0;
  if (!timePanel) return;
  timePanel->gameObject()->SetActive(true);
  timePanel->SetValueText(TimeText(seconds));
  timePanel->SetRecordImage(cupIndex);
  timePanel->ShowRecordText(true);
}

void WinObjectHandler::SetBrickData() {
  const int blocks = PlayerGAHandler::blockCountOnEnd;
  badgeIndex = BadgeFor(blocks);
  if (!brickPanel) return;
  brickPanel->gameObject()->SetActive(true);
  brickPanel->SetValueText(std::to_string(blocks));
  brickPanel->SetRecordImage(badgeIndex);
  brickPanel->ShowRecordText(true);
}

// Adds to the stored total on each call, so it must run once per win; a repeat would count the
// same stars again.
void WinObjectHandler::HandleStars() {
  stars = StarsFor(cupIndex, badgeIndex);
  engine::PlayerPrefs::SetInt(kStarCountKey, engine::PlayerPrefs::GetInt(kStarCountKey, 0) + stars);
}

void WinObjectHandler::HandleScroller() {
  // Despite its name, playerPercent holds the rank from 0 to 5; targetPercent is the percentage
  // derived from it. The old rank is passed in as the fallback.
  playerPercent = GaugeRank(cupIndex, badgeIndex, playerPercent);
  targetPercent = TargetPercentFor(playerPercent);
}
