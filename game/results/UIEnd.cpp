/*
 * Fills the end panel and carries the player from the standings to the next screen. Open swaps the
 * panel in and SetTexts resets it for one choice; a claim, skip or no-thanks button then leads to
 * Pay, which fixes the sum in `paidCoins`. UpdateCash refreshes the balance and starts
 * LoadNewLevel, which restarts or picks the next canvas. `paidCoins`, `cashUpdated_` and
 * `handedOn` each let their step through once per opening, so they have to be reset together.
 */
#include "game/results/UIEnd.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Settings.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/MoneyManager.h"
#include "game/core/SaveSystem.h"
#include "game/core/UIManager.h"
#include "game/monetization/framework/RewardedRequestEventChannel.h"
#include "game/results/ChestManager.h"
#include "game/results/CoinAnimation.h"
#include "game/results/EndCanvas.h"
#include "game/results/KeyPanel.h"
#include "game/results/LevelEndBehaviourBase.h"
#include "game/results/StandingObject.h"
#include "game/results/UIEndLevelCoinCanvas.h"

namespace Kvh::UI {
using Kvh::Save::SaveSystem;
using MorvestaFramework::Monetization::Ads::Rewarded::RewardedRequestEventChannel;

namespace {
void ShowButton(const engine::Ref<engine::Button>& b, bool on) {
  if (auto* button = b.get()) button->gameObject()->SetActive(on);
}
std::string Enough(int cash) { return std::to_string(cash) + " $ is enough."; }
void SetLabel(const engine::Ref<engine::Button>& b, const std::string& text) {
  if (auto* button = b.get())
    if (auto* label = button->GetComponentInChildren<engine::Text>(true)) label->SetText(text);
}
}  // namespace

// Each level adds a sixth of the base: cash 100 at level 6 gives 100 + 600 / 3 * 0.5 = 200, and a
// last index of 3 makes it 600. An index below 2 multiplies by 1. The grown sum loses its fraction
// before the multiplication, so the fraction is not multiplied up.
int UIEnd::FirstPlacePrize(int cash, int level, int lastIndex) {
  const int m = lastIndex >= 2 ? lastIndex : 1;
  const float grown = static_cast<float>(cash) + static_cast<float>(cash * level) / 3.f * 0.5f;
  return static_cast<int>(std::trunc(static_cast<float>(static_cast<int>(std::trunc(grown))) * static_cast<float>(m)));
}

// Place 4 gives 2 * 20 + 40 = 80, place 5 gives 60, and from place 8 on the prize is 0.
int UIEnd::BelowPodiumPrize(int place) {
  // Far places would pay less than nothing.
  return std::max((6 - place) * 20 + 40, 0);
}

bool UIEnd::Chosen() { return engine::Settings::GetBool("results.alternativeEndPanel", false); }

void UIEnd::Open(bool won, const std::map<int, std::string>& standings, int place) {
  if (auto* canvas = EndCanvas::instance.get())
    if (auto* normal = canvas->normalPanel.get()) normal->SetActive(false);
  gameObject()->SetActive(true);
  SetTexts(won, standings, place);
}

void UIEnd::FillStandings(const std::map<int, std::string>& standings, int place) {
  int i = 0;
  // The map iterates its ranks in ascending order, so the first three entries land on the first
  // three rows. `place` is compared with the row's position, not with the rank key.
  for (const auto& [rank, name] : standings) {
    if (i >= 3 || i >= static_cast<int>(objects.size())) break;
    auto* row = objects[i].get();
    if (row) row->SetPlayerName(name);
    if (row && place == i + 1) {
      int prize = row->ReturnCash();
      if (place == 1)
        prize = FirstPlacePrize(prize, SaveSystem::Level(), Kvh::Entity::Environment::LevelEnd::LevelEndBehaviourBase::lastIndex);
      row->SetPlayerCash(prize);
      row->CheckPlayer(true);
      row->transform()->SetLocalScale(glm::vec3(1.f));
      // The player's prize becomes the level cash, which the button labels, the doubling and Pay
      // all read later.
      CoinAnimation::SetLevelCash(prize);
      if (auto* t = winCollectText.get()) t->SetText(std::to_string(2 * CoinAnimation::LevelCash()));
    }
    ++i;
  }
}

void UIEnd::SetTexts(bool won, const std::map<int, std::string>& standings, int place) {
  // A new opening: one choice and one payment again.
  paidCoins = -1;
  handedOn = false;
  cashUpdated_ = false;
  succesfull = won;
  for (auto& row : objects)
    if (auto* r = row.get()) r->CheckPlayer(false);
  if (auto* keys = keyPanel.get()) {
    keys->UnlockKeys();
    keysShown = keys->currentKeyIndex;
  }
  // An earlier opening may have left buttons disabled through a payment or AllOff, so they are
  // enabled again before the ones for this result are shown.
  SetInteractable({winCollectButton.get(), winNoThanksButton.get(), loseCollectButton.get(), loseSkipButton.get(),
                   loseNoThanksButton.get()},
                  true);
  ShowButton(winCollectButton, false);
  ShowButton(loseCollectButton, false);
  ShowButton(loseSkipButton, false);
  ShowButton(winNoThanksButton, false);
  ShowButton(loseNoThanksButton, false);
  if (won) {
    if (auto* g = victoryBanner.get()) g->alpha = 1.f;
    if (auto* g = failBanner.get()) g->alpha = 0.f;
    FillStandings(standings, place);
    if (auto* t = levelText.get()) {
      if (SaveSystem::SnowRace() == 1)
        t->SetText("Snow Stage");
      else if (Kvh::Core::GameManager::IsInGameEvent())
        t->SetText("CHAMPIONS CHALLENGE");
      else
        t->SetText("LEVEL " + std::to_string(SaveSystem::Level() + 1));
    }
    if (auto* sun = rotatingSun.get()) sun->color = winColor;
    ShowButton(winCollectButton, true);
    noThanks_ = winNoThanksButton;
    if (auto* perfect = perfectCoins.get(); perfect && place == 1) perfect->gameObject()->SetActive(true);
  } else {
    if (auto* g = failBanner.get()) g->alpha = 1.f;
    if (auto* g = victoryBanner.get()) g->alpha = 0.f;
    if (auto* t = failBannerText.get()) t->SetText("FAILED");
    FillStandings(standings, place);
    // On a loss the fourth entry of the map is shown as the player's own row. Its key is the real
    // place and sets the prize: key 6 pays 0 * 20 + 40 = 40.
    if (standings.size() > 3 && objects.size() > 3) {
      auto fourth = std::next(standings.begin(), 3);
      if (auto* row = objects[3].get()) {
        row->gameObject()->SetActive(true);
        row->SetPlayerName(fourth->second);
        row->SetPlayerStanding(std::to_string(fourth->first));
        row->CheckPlayer(true);
        const int prize = BelowPodiumPrize(fourth->first);
        row->SetPlayerCash(prize);
        CoinAnimation::SetLevelCash(prize);
        row->transform()->SetLocalScale(glm::vec3(1.f));
      }
    }
    // This label and the doubled sum below quote the level cash, so they must follow the rows that
    // set it.
    SetLabel(loseNoThanksButton, Enough(CoinAnimation::LevelCash()));
    if (auto* sun = rotatingSun.get()) sun->color = failColor;
    ShowButton(loseCollectButton, true);
    ShowButton(loseSkipButton, true);
    if (auto* t = loseCollectText.get()) t->SetText(std::to_string(2 * CoinAnimation::LevelCash()));
    noThanks_ = loseNoThanksButton;
  }
  if (auto* b = noThanks_.get()) StartRoutine(OpenNoThanks(b->gameObject()));
  SetLabel(winNoThanksButton, Enough(CoinAnimation::LevelCash()));
  SetCashText();
}

// Hides the button first and shows it after a wait in real time, which a paused or slowed game
// clock does not stretch. The Ref is read again after the wait because the button may have been
// destroyed.
engine::Routine UIEnd::OpenNoThanks(engine::Ref<engine::GameObject> button) {
  if (auto* g = button.get()) g->SetActive(false);
  co_await engine::WaitRealtime(kNoThanksDelaySeconds);
  if (auto* g = button.get()) g->SetActive(true);
}

void UIEnd::SetInteractable(std::initializer_list<engine::Button*> buttons, bool on) {
  for (auto* b : buttons)
    if (b) b->SetInteractable(on);
}

void UIEnd::AllOff() {
  SetInteractable({winCollectButton.get(), winNoThanksButton.get(), loseCollectButton.get(), loseSkipButton.get(),
                   loseNoThanksButton.get()},
                  false);
}

// A video's reward pays once: a late or second reward finds the prize paid.
void UIEnd::PayAfterVideo(const char* placement, bool win, void (*reward)(UIEnd&)) {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  // The callback holds a Ref instead of `this`, so an answer that comes after the panel is
  // destroyed finds null and stops.
  engine::Ref<UIEnd> self(this);
  RewardedRequestEventChannel::InvokeEvent(placement, [self, win, reward] {
    auto* me = self.get();
    if (!me || me->paidCoins >= 0) return;
    // The reward must run before Pay, because Pay reads the level cash the reward may just have
    // doubled. A reward is a plain function without captures, so the panel is passed in as its
    // argument.
    reward(*me);
    if (win)
      me->SetInteractable({me->winCollectButton.get(), me->winNoThanksButton.get()}, false);
    else
      me->SetInteractable({me->loseCollectButton.get(), me->loseSkipButton.get(), me->loseNoThanksButton.get()}, false);
    me->Pay();
  });
}

void UIEnd::WinClaimButton() {
  PayAfterVideo("End_Level_Winnings", true, [](UIEnd&) { CoinAnimation::MultiplyLevelCash(2); });
}

void UIEnd::LoseClaimButton() {
  PayAfterVideo("End_Level_Winnings", false, [](UIEnd&) { CoinAnimation::MultiplyLevelCash(2); });
}

void UIEnd::LoseSkipButton() {
  PayAfterVideo("Skip_Level", false, [](UIEnd& me) {
    // Marking the result a success sends LoadNewLevel on to the next canvas instead of a restart.
    // The level cash is left as it is, so a skip pays the undoubled prize.
    me.succesfull = true;
    SaveSystem::SetLevel(SaveSystem::Level() + 1);
  });
}

void UIEnd::WinNoThanksButton() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  // A video may have paid already; the prize is then settled and this tap changes nothing.
  if (paidCoins >= 0) return;
  SetInteractable({winNoThanksButton.get()}, false);
  Pay();
}

void UIEnd::LoseNoThanksButton() {
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (paidCoins >= 0) return;
  SetInteractable({loseNoThanksButton.get()}, false);
  Pay();
}

void UIEnd::Pay() {
  if (paidCoins >= 0) return;
  // A negative value means unpaid, so a prize of 0 also counts as paid and blocks a second
  // payment.
  paidCoins = CoinAnimation::LevelCash();
  auto* animation = coinAnimation.get();
  if (!animation) {
    // With no animation to play, the cash is added here and the panel moves on at once.
    MoneyManager::AddCash(paidCoins);
    UpdateCash();
    return;
  }
  // From the player's row, or from the balance when the player has none.
  engine::Text* origin = nullptr;
  for (auto& row : objects)
    if (auto* r = row.get(); r && r->IsPlayer() && r->gameObject()->activeInHierarchy()) origin = r->GetCashText();
  if (!origin) origin = cashText.get();
  animation->PlayAnimationWithParam(origin, false);
}

void UIEnd::UpdateCash() {
  // Does nothing until Pay has fixed the sum, and lets only the first call after that through, so
  // repeated calls do not start further routines.
  if (cashUpdated_ || paidCoins < 0) return;
  cashUpdated_ = true;
  SetCashText();
  StartLevelCoroutine();
}

void UIEnd::StartLevelCoroutine() {
  // The buttons are disabled for the delay, so no new choice can be made while the next screen is
  // pending.
  AllOff();
  StartRoutine(LoadNewLevel());
}

void UIEnd::LoadLevel() { StartRoutine(LoadNewLevel()); }

void UIEnd::SetCashText() {
  if (auto* t = cashText.get()) t->SetText(std::to_string(MoneyManager::GetCash()));
}

engine::Routine UIEnd::WaitForSwitchPanel() {
  co_await engine::Wait(kSwitchPanelSeconds);
  if (auto* ui = ::UIManager::instance.get()) ui->EndToSkinUnlockCanvas();
}

engine::Routine UIEnd::LoadNewLevel() {
  co_await engine::Wait(kNextScreenDelaySeconds);
  // LoadLevel and UpdateCash can each leave a routine waiting. The flag is tested after the wait,
  // so the first to wake moves on and the rest end here.
  if (handedOn) co_return;
  handedOn = true;
  if (!succesfull) {
    Kvh::Core::GameManager::Restart();
    co_return;
  }
  auto* ui = ::UIManager::instance.get();
  if (!ui) co_return;
  const int l = engine::PlayerPrefs::GetInt("NextStageLVL", 0) + SaveSystem::Level();
  // The order of the tests sets the priority. A sum of 6 goes to the bonus canvas, 10 does so only
  // in rolling variant 3, and otherwise three or more keys lead to the chests and fewer to the
  // skin unlock.
  if ((l != 0 && l % 3 == 0) || (l % 5 == 0 && SaveSystem::SnowRolling() == 3))
    ui->EndToBonusCanvas();
  else if (engine::PlayerPrefs::GetInt(ChestManager::kKeyCountKey, 0) > 2)
    ui->EndToChestCanvas();
  else
    ui->EndToSkinUnlockCanvas();
}

}  // namespace Kvh::UI
