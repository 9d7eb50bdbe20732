/*
 * Runs a result panel from its opening to the next screen. SetTexts resets the state and has
 * FillStandings build the rows and store the player's prize as the level cash, which CallCoins
 * later pays without working it out again. The end of the coin fly, or the lack of a listener for
 * it, leads through UpdateCash and StartLevelCoroutine to LoadNewLevel. The flags paid_ and
 * cashUpdated_ keep the payout and the move onward from running twice until SetTexts clears them.
 */
#include "game/results/EndingObjectHandler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MoneyManager.h"
#include "game/core/RewardAnimationCallEventChannel.h"
#include "game/core/SaveSystem.h"
#include "game/core/SavedRange.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/CoinAnimation.h"
#include "game/results/EndCanvas.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/NextScreenRule.h"
#include "game/ui/RewardSpawner.h"

using Kvh::Save::SaveSystem;

namespace {
constexpr int kBelowPodiumPrize = 80;
constexpr int kPodiumRows = 3;
constexpr int kLevelFactorCap = 50;
}  // namespace

int EndingObjectHandler::PrizeFor(int place, int level, int multiplier) const {
  if (place >= 4) return kBelowPodiumPrize;
  if (place < 1) return 0;
  const int cash = place - 1 < static_cast<int>(rowCash.size()) ? rowCash[place - 1] : 0;
  if (place != 1) return cash;
  // Only first place grows with the level. With 100 cash at level 12 the sum is 100 + 12 * 10 =
  // 220, and multiplier 3 makes it 660. From level 50 on the sum stays at 600.
  const int sum = cash + std::min(level, kLevelFactorCap) * (cash / 10);
  // Multipliers below 2, including 0 for no cube, leave the sum as it is.
  const float m = multiplier >= 2 ? static_cast<float>(multiplier) : 1.f;
  return static_cast<int>(static_cast<float>(sum) * m);
}

void EndingObjectHandler::FillStandings(const Kvh::Controllers::UI::Standings& standings, int place) {
  // A fresh start: the level cash still holds the last level's (maybe
  // event-doubled) prize, which an unranked player must not be paid.
  CoinAnimation::SetLevelCash(0);
  rows.clear();
  const int level = SaveSystem::Level();
  const int cube = Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex;
  const int count = std::min(static_cast<int>(standings.size()), kPodiumRows);
  auto entry = standings.begin();
  for (int i = 0; i < count; ++i, ++entry) {
    // Rows go by the place they hold: a runner without a name tag leaves
    // its place out, and the player below it keeps its own place's prize.
    const int rowPlace = entry->first;
    // Level 0 and multiplier 0 give the plain row cash, so a rival in first place shows 100 by
    // default. Only the player's row is then replaced by the scaled prize.
    Row row{rowPlace, entry->second, PrizeFor(rowPlace, 0, 0), false};
    if (place == rowPlace && place <= kPodiumRows) {
      row.cash = PrizeFor(place, level, cube);
      row.isPlayer = true;
      CoinAnimation::SetLevelCash(row.cash);
    }
    rows.push_back(row);
  }
  // Below the podium no row in the loop matches the player, so the level cash is set here.
  if (place >= 4) CoinAnimation::SetLevelCash(kBelowPodiumPrize);
}

void EndingObjectHandler::SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) {
  succesfull = won;
  // Clearing both flags opens the panel for a new payout, and paidCoins goes back to its unpaid
  // mark.
  paid_ = false;
  cashUpdated_ = false;
  handedOn = false;
  paidCoins = -1;
  // Must come before the player's own row is added, because it empties the row list.
  FillStandings(standings, playerIndex);
  if (AddsOwnRow() && playerIndex > 3) {
    // Place 4 shows (6 - 4) * 20 + 40 = 80 and place 5 shows 60. A place missing from the
    // standings gets an empty name.
    auto it = standings.find(playerIndex);
    rows.push_back(Row{playerIndex, it != standings.end() ? it->second : std::string(), (6 - playerIndex) * 20 + 40,
                       true});
  }
  buttonsShown = true;
  SetClaimsInteractable(true);
  if (cashText) cashText->SetText(std::to_string(MoneyManager::GetCash()));
  if (noThanksButton && gameObject()->activeInHierarchy()) StartRoutine(OpenNoThanks(noThanksButton));
}

void EndingObjectHandler::SetClaimsInteractable(bool on) {
  if (noThanksButton) noThanksButton->SetInteractable(on);
}

engine::Routine EndingObjectHandler::OpenNoThanks(engine::Ref<engine::Button> button) {
  if (!button) co_return;
  // The button stays hidden during the wait, except in group 5, where it comes back at once. It is
  // tested again afterwards because it may be destroyed in the meantime.
  button->gameObject()->SetActive(false);
  if (SaveSystem::NewUiAB() != 5) co_await engine::Wait(kNoThanksDelaySeconds);
  if (button) button->gameObject()->SetActive(true);
}

EndingObjectHandler* EndingObjectHandler::Waiting() {
  auto* canvas = EndCanvas::instance.get();
  if (!canvas || !canvas->gameObject()->activeInHierarchy()) return nullptr;
  // A panel counts as waiting from SetTexts until its payout; the first such panel found is
  // returned.
  for (auto* panel : canvas->GetComponentsInChildren<EndingObjectHandler>())
    if (panel->buttonsShown && !panel->paid_) return panel;
  return nullptr;
}

void EndingObjectHandler::NoThanks() {
  if (paid_) return;
  SetClaimsInteractable(false);
  CallCoins(false);
}

void EndingObjectHandler::CallCoins(bool isRV) {
  // A second press, a late video reward or a count-up started again pays nothing.
  if (paid_) return;
  // Set before any cash moves, so a call made while the payout is still running returns at once.
  paid_ = true;
  const int cash = CoinAnimation::LevelCash();
  // Read before the cash is added, since the count-up starts from the old balance.
  const int before = MoneyManager::GetCash();
  // The whole prize is stored now; the fly only animates it.
  MoneyManager::AddCash(cash);
  paidCoins = cash;
  AllDesignEvent::Earn(isRV ? "RV" : "EndLevel", cash);
  const int images = std::max(1, Kvh::UI::RewardSpawner::CoinCount);
  // Rounding up keeps the count-up from ending short. A prize of 100 over 8 images steps by 13 and
  // reaches 104 above the old balance; UpdateCash then writes the true figure.
  const int step = static_cast<int>(std::ceil(static_cast<float>(cash) / static_cast<float>(images)));
  shownCash_ = before;
  // The callbacks may run after the panel is gone, so they hold a checked reference instead of a
  // bare pointer.
  engine::Ref<EndingObjectHandler> self(this);
  auto arrive = [self, step] {
    if (!self) return;
    self->shownCash_ += step;
    if (self->cashText) self->cashText->SetText(std::to_string(self->shownCash_));
  };
  auto done = [self] {
    if (self) self->UpdateCash();
  };
  // A refused request means the callbacks cannot be relied on to move the panel on, so UpdateCash
  // is called directly.
  if (!Kvh::EventChannels::RewardAnimationCallEventChannel::RequestReward(Kvh::UI::RewardType::Coin, coinTarget.get(),
                                                                           arrive, done)) {
    engine::Log::Warning("End screen: no reward spawner listens; the panel goes on without the coin fly");
    UpdateCash();
  }
}

void EndingObjectHandler::UpdateCash() {
  // Lets the next-screen routine start once per opening, even if the fly reports its end again.
  if (cashUpdated_) return;
  cashUpdated_ = true;
  if (cashText) cashText->SetText(std::to_string(MoneyManager::GetCash()));
  StartLevelCoroutine();
}

void EndingObjectHandler::StartLevelCoroutine() {
  SetClaimsInteractable(false);
  // A panel hidden meanwhile (the event canvas took over) goes nowhere.
  if (gameObject()->activeInHierarchy()) StartRoutine(LoadNewLevel());
}

engine::Routine EndingObjectHandler::LoadNewLevel() {
  // Read before the waits, so the choice below rests on the level as it stood when the routine
  // began.
  const int l = Kvh::Save::SavedRange::Int("NextStageLVL", 0, Kvh::Save::SavedRange::kLevel) + SaveSystem::Level();
  co_await engine::Wait(kNextScreenDelaySeconds);
  if (SaveSystem::NewUiAB() == 2 && winEndAnimator) {
    winEndAnimator->SetTrigger("Close");
    co_await engine::Wait(kCloseAnimationSeconds);
  }
  const NextScreenRule::Screen screen = NextScreenRule::Pick(succesfull, l);
  handedOn = true;
  auto* ui = ::UIManager::instance.get();
  switch (screen) {
    case NextScreenRule::Screen::Restart:
      Kvh::Core::GameManager::Restart();
      break;
    case NextScreenRule::Screen::SnowOffer:
      // The mark for this level is stored before the switch to the canvas that the bonus screen
      // also uses.
      engine::PlayerPrefs::SetInt(NextScreenRule::SnowLevelKey(l), 1);
      if (ui) ui->EndToBonusCanvas();
      break;
    case NextScreenRule::Screen::Bonus:
      if (ui) ui->EndToBonusCanvas();
      break;
    case NextScreenRule::Screen::Chest:
      if (ui) ui->EndToChestCanvas();
      break;
    case NextScreenRule::Screen::SkinProgress:
      if (ui) ui->EndToSkinUnlockCanvas();
      break;
  }
  // Without a screen switcher the flow would stop here.
  if (!ui && screen != NextScreenRule::Screen::Restart) Kvh::Core::GameManager::LoadNextScene();
}
