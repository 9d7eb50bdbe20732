/*
 * Pays the bonus prize once per panel and then goes either to a replay of the bonus scene or to
 * the skin unlock canvas. A press on a reward button goes through its TicketAwareControl, whose
 * callback sets the amount and the playAgain choice and calls Payout; when the coin fly is done,
 * UpdateCash reads that choice and moves on. rewardGiven marks a prize paid through a reward,
 * paid_ a prize paid in whatever way, and left_ that the panel is already on its way out.
 * SetBonusCashText has to run before a payout, since it supplies the prize.
 */
#include "game/results/BonusLevelEnd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateHandler.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/CoinAnimation.h"
#include "game/results/WinLoseController.h"
#include "game/ui/RewardSpawner.h"
#include "game/ui/TicketAwareControl.h"

using Kvh::Save::SaveSystem;

namespace {
void Feedback() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}
}  // namespace

BonusLevelEnd::BonusLevelEnd() = default;
BonusLevelEnd::~BonusLevelEnd() = default;

void BonusLevelEnd::Awake() {
  // A second panel removes itself before it builds its controls, so its triple_ and again_ stay
  // null; the button handlers test for that.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  triple_ = std::make_unique<TicketAwareControl>(OnTicketClick, kTriplePlacement, [this] { BonusRewardGiven(); });
  again_ = std::make_unique<TicketAwareControl>(OnTicketClick, kPlayAgainPlacement, [this] { PlayAgainRewardGiven(); });
  StartRoutine(LateNoThanks());
  // PlayedBonus is static and survives the scene load, which is how the replay's panel knows to
  // offer no further replay.
  if (PlayedBonus && bonusPlayAgainButton) bonusPlayAgainButton->gameObject()->SetActive(false);
  CoinImage = coinImage;
}

void BonusLevelEnd::OnDestroy() {
  // Ends any wait for a ticket; a video that lands later pays nothing.
  triple_.reset();
  again_.reset();
  // A duplicate that is being destroyed must not clear the reference to the live panel.
  if (instance.get() == this) instance = nullptr;
}

engine::Routine BonusLevelEnd::LateNoThanks() {
  // A local reference is tested again after the wait, because the button may be gone by then. When
  // NewUiAB() is 5 there is no wait and the button comes back at once.
  engine::Ref<engine::Button> button = bonusNoThanksButton;
  if (!button) co_return;
  button->gameObject()->SetActive(false);
  if (SaveSystem::NewUiAB() != 5) co_await engine::WaitRealtime(kNoThanksDelaySeconds);
  if (button) button->gameObject()->SetActive(true);
}

void BonusLevelEnd::SetBonusCashText(int amount) {
  bonusAmount = amount;
  if (bonusCashText) bonusCashText->SetText(std::to_string(amount));
  // With an amount of 40 the claim button reads 120, while the level cash stays at 40 until
  // BonusRewardGiven triples it.
  if (bonusButtonCashText) bonusButtonCashText->SetText(std::to_string(amount * 3));
  CoinAnimation::SetLevelCash(amount);
}

void BonusLevelEnd::SetControls(bool claim, bool again, bool noThanks) {
  if (bonusButton) bonusButton->SetInteractable(claim);
  if (bonusPlayAgainButton) bonusPlayAgainButton->SetInteractable(again);
  if (bonusNoThanksButton) bonusNoThanksButton->SetInteractable(noThanks);
}

void BonusLevelEnd::BonusRVButton() {
  if (rewardGiven || paid_ || left_ || !triple_) return;
  triple_->Press();
}

void BonusLevelEnd::PlayAgainButton() {
  if (PlayedBonus || rewardGiven || paid_ || left_ || !again_) return;
  again_->Press();
}

void BonusLevelEnd::BonusRewardGiven() {
  // A reward that lands after another choice paid pays nothing more.
  if (rewardGiven || paid_ || left_) return;
  PlayedBonus = false;
  playAgain = false;
  engine::Log::Info("bonus claim given");
  if (bonusButton) bonusButton->SetInteractable(false);
  if (bonusPlayAgainButton) bonusPlayAgainButton->SetInteractable(false);
  // Must come before Payout, which takes the sum to pay from CoinAnimation and not from
  // bonusAmount.
  CoinAnimation::SetLevelCash(bonusAmount * 3);
  rewardGiven = true;
  AllDesignEvent::Earn("RV", bonusAmount * 3);
  Payout();
  if (bonusNoThanksButton) bonusNoThanksButton->SetInteractable(false);
}

void BonusLevelEnd::PlayAgainRewardGiven() {
  if (rewardGiven || paid_ || left_) return;
  engine::Log::Info("play again given");
  PlayedBonus = true;
  // Set before Payout: if no spawner takes the coin fly, Payout calls UpdateCash directly, and
  // that already decides between replay and leaving. The level cash is not touched, so a replay
  // pays the plain prize.
  playAgain = true;
  if (bonusButton) bonusButton->SetInteractable(false);
  if (bonusPlayAgainButton) bonusPlayAgainButton->SetInteractable(false);
  rewardGiven = true;
  Payout();
  if (bonusNoThanksButton) bonusNoThanksButton->SetInteractable(false);
  AllDesignEvent::Click("PlayBonusAgain", 1);
}

void BonusLevelEnd::BonusNoThanksButton() {
  if (left_) return;
  Feedback();
  SetControls(false, false, false);
  // After a granted replay the press does nothing more here, since UpdateCash loads the scene.
  if (rewardGiven) {
    // Already paid by a video or a ticket: only leave, once the coins are in.
    if (!playAgain) Leave();
    return;
  }
  // The plain prize is already on its way, and UpdateCash leaves when the fly is done.
  if (paid_) return;
  // The plain prize is what is paid, so that is what is reported.
  AllDesignEvent::Earn(GameStateHandler::GameState == ::GameState::Boss ? "Bonus1v1" : "Bonus", bonusAmount);
  Payout();
}

int BonusLevelEnd::bonusCoinAmount() {
  getCoin = CoinAnimation::LevelCash();
  return getCoin;
}

void BonusLevelEnd::Payout() {
  if (paid_) return;
  // Set before money moves or events are raised, so a call that comes back in from a listener
  // cannot pay twice.
  paid_ = true;
  const int cash = bonusCoinAmount();
  // Read before the prize is added, because the visible counter climbs from the old balance.
  const int before = MoneyManager::GetCash();
  // The whole prize is stored now; the fly only animates it.
  const int after = MoneyManager::AddCash(cash);
  BonusBossLevelCoin(after);
  // At least one image, which keeps the division below from dividing by zero.
  const int images = std::max(1, Kvh::UI::RewardSpawner::CoinCount);
  // Rounded up, so the counter may run past the balance: 100 coins over 8 images give steps of 13
  // and show 104 more. UpdateCash then writes the true balance.
  const int step = static_cast<int>(std::ceil(static_cast<float>(cash) / static_cast<float>(images)));
  auto shown = std::make_shared<int>(before);
  // The callbacks can run after the panel is destroyed, so they hold a reference they can test
  // instead of a bare this.
  engine::Ref<BonusLevelEnd> self(this);
  auto arrive = [self, step, shown] {
    if (!self) return;
    if (auto* anim = self->cashTextAnim.get(); anim && !anim->isPlaying()) anim->Play();
    *shown += step;
    if (self->mainCashText) self->mainCashText->SetText(std::to_string(*shown));
  };
  auto done = [self] {
    if (self) self->UpdateCash();
  };
  if (!Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(Kvh::UI::RewardType::Coin, coinTarget.get(),
                                                                           arrive, done)) {
    engine::Log::Warning("Bonus panel: no reward spawner listens; going on without the coin fly");
    UpdateCash();
  }
}

void BonusLevelEnd::SetCashText() {
  if (mainCashText) mainCashText->SetText(std::to_string(MoneyManager::GetCash()));
}

void BonusLevelEnd::UpdateCash() {
  // The fly may finish after the player has already left; without this the next screen would be
  // opened a second time.
  if (left_) return;
  SetCashText();
  engine::Log::Info("Returned from bonus");
  if (playAgain) {
    engine::Log::Info("should load bonus");
    // Leave is not used for the replay, because it would clear PlayedBonus, which the next panel
    // needs.
    left_ = true;
    SetControls(false, false, false);
    Kvh::Core::GameManager::LoadBonusScene();
    return;
  }
  engine::Log::Info("should open next canvas");
  Leave();
}

void BonusLevelEnd::Leave() {
  if (left_) return;
  left_ = true;
  PlayedBonus = false;
  playAgain = false;
  SetControls(false, false, false);
  Kvh::Controllers::UI::WinLoseController::IsSuccessful = true;
  // An inactive panel skips the delay and opens the next canvas directly.
  if (gameObject()->activeInHierarchy()) StartRoutine(LeaveLater());
  else if (auto* ui = ::UIManager::instance.get()) ui->EndToSkinUnlockCanvas();
}

engine::Routine BonusLevelEnd::LeaveLater() {
  co_await engine::Wait(kLeaveDelaySeconds);
  if (auto* ui = ::UIManager::instance.get()) ui->EndToSkinUnlockCanvas();
}
