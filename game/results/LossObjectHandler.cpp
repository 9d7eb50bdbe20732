/*
 * Runs the lost-level panel from opening to payout. SetTexts clears the last claim, settles the
 * effective place, puts the prize in the player's row and the level cash, then enables the
 * buttons. After that the doubled claim, the skip and the plain refusal compete: the first one
 * through sets claimed_ and unsubscribes both ticket controls before it pays, so the others return
 * at their guard.
 */
#include "game/results/LossObjectHandler.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/MultiplyCoinCountSave.h"
#include "game/core/SaveSystem.h"
#include "game/core/SkipLevelCountSave.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "engine/core/PlayerPrefs.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/monetization/analytics/PlayerGAHandler.h"
#include "game/results/CoinAnimation.h"

using Kvh::Save::SaveSystem;

namespace {
constexpr int kPodium = 3;
}

// Place 6 gives 0 * 20 + 40 = 40, and place 8 gives -2 * 20 + 40 = 0.
int LossObjectHandler::PlacePrize(int place) {
  // Places 9 and beyond would give a negative prize, which the payout would
  // take off the balance.
  return std::max(0, (6 - place) * 20 + 40);
}

void LossObjectHandler::FillStandings(const Kvh::Controllers::UI::Standings& standings, int place) {
  EndingObjectHandler::FillStandings(standings, place);
  if (loseCollectText) loseCollectText->SetText(std::to_string(2 * CoinAnimation::LevelCash()));
}

void LossObjectHandler::SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) {
  // Clears what an earlier showing left behind; with claimed_ still set, every button handler
  // would return at once.
  claimed_ = false;
  claim_.Unsub();
  skip_.Unsub();
  // The win and loss panels are shown together: the screen is counted when
  // it opens on a loss.
  AllDesignEvent::ShowScreenEvent("Skip_Level", 1);
  // Eliminated by a closing stage or after declining revive: paid as fourth.
  auto* ui = ::UIManager::instance.get();
  effectivePlace = ui && ui->openStandings ? 4 : playerIndex;
  EndingObjectHandler::SetTexts(won, standings, effectivePlace);
  // The player's own row only when the standings hold a fourth entry.
  auto own = std::find_if(rows.begin(), rows.end(), [](const Row& r) { return r.isPlayer && r.place > kPodium; });
  if (own != rows.end()) {
    // The fourth entry sits 3 steps from begin, so the list must hold at least 4 before it is
    // read; with 3 or fewer the row goes.
    if (standings.size() > static_cast<size_t>(kPodium)) {
      own->nick = std::next(standings.begin(), kPodium)->second;
      own->cash = PlacePrize(effectivePlace);
      CoinAnimation::SetLevelCash(own->cash);
    } else {
      rows.erase(own);
    }
  }
  for (auto* b : {&loseCollectButton, &loseSkipButton})
    if (*b) (*b)->gameObject()->SetActive(true);
  // The own row may just have replaced the level cash, so the label is written from the new
  // amount: a prize of 80 shows 160.
  if (loseCollectText) loseCollectText->SetText(std::to_string(2 * CoinAnimation::LevelCash()));
  SetButtons(true);
}

void LossObjectHandler::SetButtons(bool on) {
  for (auto* b : {&loseCollectButton, &loseSkipButton, &noThanksButton})
    if (*b) (*b)->SetInteractable(on);
}

void LossObjectHandler::LoseClaimButton() {
  // A press pays nothing by itself; the payout sits in LoseRewardGiven, the callback claim_ was
  // built with.
  if (claimed_ || paid() || !buttonsShown) return;
  claim_.Press();
}

void LossObjectHandler::LoseSkipButton() {
  if (claimed_ || paid() || !buttonsShown) return;
  // A snow race started in this level cannot be skipped.
  if (auto* ui = ::UIManager::instance.get(); ui && ui->isSnow) return;
  skip_.Press();
}

void LossObjectHandler::LoseRewardGiven() {
  if (claimed_ || paid()) return;
  claimed_ = true;
  claim_.Unsub();
  skip_.Unsub();
  const bool inEvent = Kvh::Core::GameManager::IsInGameEvent();
  Achievement::Saves::MultiplyCoinCountSave::Add(1);
  // Twice the prize as offered: the event's doubling is in it already.
  CoinAnimation::MultiplyLevelCash(2);
  CallCoins(false);
  SetButtons(false);
  if (inEvent && gameObject()->activeInHierarchy()) StartRoutine(ToEventCanvas());
}

void LossObjectHandler::SkipLevel() {
  if (claimed_ || paid()) return;
  claimed_ = true;
  claim_.Unsub();
  skip_.Unsub();
  // During a snow race the skip advances the snow progress and leaves the saved level as it is;
  // otherwise the saved level goes up by one, say from 7 to 8.
  if (SaveSystem::SnowRace() == 1)
    SnowSkip();
  else
    SaveSystem::SetLevel(SaveSystem::Level() + 1);
  Achievement::Saves::SkipLevelCountSave::Add(1);
  // Set before CallCoins, so that the payout and what follows it treat the skipped level as won.
  succesfull = true;
  PlayerGAHandler::LevelFinished(true);
  CallCoins(false);
  SetButtons(false);
  AllDesignEvent::Click("Skip_Level", 1);
}

void LossObjectHandler::SnowSkip() {
  engine::PlayerPrefs::SetInt("SnowABSnow" + std::to_string(SaveSystem::Level()), 1);
  SaveSystem::SetSnowProgress(SaveSystem::SnowProgress() + 1);
  SaveSystem::SetSnowRace(0);
}

// The base class handles the undoubled prize. Both ticket controls are closed first, so that
// neither can pay on top of it.
void LossObjectHandler::NoThanks() {
  if (claimed_ || paid()) return;
  claimed_ = true;
  claim_.Unsub();
  skip_.Unsub();
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  const bool inEvent = Kvh::Core::GameManager::IsInGameEvent();
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
  EndingObjectHandler::NoThanks();
  if (inEvent && gameObject()->activeInHierarchy()) StartRoutine(ToEventCanvas());
}

engine::Routine LossObjectHandler::ToEventCanvas() {
  co_await engine::NextFrame();
  if (auto* ui = ::UIManager::instance.get()) ui->EndCanvasToEventCanvas();
}

void LossObjectHandler::StartLevelCoroutine() {
  SetButtons(false);
  EndingObjectHandler::StartLevelCoroutine();
}
