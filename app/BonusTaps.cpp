/*
 * Plays the bonus level's optional duel and then its result panel, one small step per frame.
 * During the race it presses the duel button and holds the runner still until the hop has carried
 * it or time runs out. After the level it presses one panel button, then polls until the panel
 * reports payment, falling back to no thanks when nothing comes. Progress lives in the object's
 * fields, so one instance must serve both phases of a single level.
 */
#include "app/BonusTaps.h"

#include "app/JoystickPilot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/monetization/framework/RewardedShower.h"
#include "game/results/Bonus1V1Button.h"
#include "game/results/Bonus1V1Passable.h"
#include "game/results/BonusLevelEnd.h"

namespace app {
namespace {
// The runner stands this long at most waiting for the duel's hop.
constexpr float kHoldSeconds = 6.f;
// A video that paid nothing by then leaves the plain prize.
constexpr float kVideoSeconds = 5.f;
// A duel whose video did not pay is tried again while its button shows.
constexpr int kDuelTaps = 3;

bool Shown(const engine::Ref<engine::Button>& b) {
  return b && b->gameObject()->activeInHierarchy() && b->interactable();
}
}  // namespace

// The flag changes even when no player or pilot is found, so DuringRace still leaves the hold on
// its usual terms.
void BonusTaps::HoldPilot(bool hold) {
  holding_ = hold;
  auto* player = engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>();
  if (!player) return;
  if (auto* pilot = player->GetComponent<JoystickPilot>()) pilot->SetEnabled(!hold);
}

void BonusTaps::DuringRace() {
  if (holding_) {
    auto* passage = engine::FindObjectOfType<Kvh::Entity::Passables::Bonus1V1Passable>();
    // A passage that is gone counts as ridden, which releases the pilot at once and without the
    // warning.
    const bool ridden = !passage || passage->Passed();
    if (ridden || engine::Time::unscaledTime() >= holdUntil_) {
      if (!ridden) engine::Log::Warning("Autoplay: the duel's hop never carried the player; racing on");
      HoldPilot(false);
    }
    return;
  }
  if (duelTaps_ >= kDuelTaps || !engine::Settings::GetBool("autoplay.bonusDuel", true)) return;
  auto* duel = engine::FindObjectOfType<Bonus1V1Button>();
  if (!duel) return;
  auto* button = duel->GetComponent<engine::Button>();
  if (!button || !button->interactable()) return;
  // A video still on screen or closing: the next one may not be ready.
  auto* shower = engine::FindObjectOfType<MorvestaFramework::Monetization::Ads::Rewarded::RewardedShower>();
  if (shower && shower->IsPending()) return;
  ++duelTaps_;
  // Unscaled time keeps the deadline moving if the game's time scale drops: a tap at 20 s releases
  // the runner by 26 s.
  holdUntil_ = engine::Time::unscaledTime() + kHoldSeconds;
  HoldPilot(true);
  button->Click();
}

bool BonusTaps::PanelStep() {
  auto* panel = BonusLevelEnd::instance.get();
  if (!panel) return false;
  if (panel->paid()) {
    coins_ = panel->getCoin;
    return true;
  }
  if (!pressed_) {
    // The no-thanks button signals that the panel is ready, whichever choice is configured.
    if (!Shown(panel->bonusNoThanksButton)) return false;
    std::string pick = engine::Settings::GetString("autoplay.bonusPanel", "noThanks");
    if (pick != "noThanks" && pick != "claim" && pick != "again") {
      engine::Log::Warning("autoplay.bonusPanel: unknown choice '" + pick + "', taking no thanks");
      pick = "noThanks";
    }
    // The replay shows only once in a row.
    if (pick == "again" && !Shown(panel->bonusPlayAgainButton)) pick = "noThanks";
    // Set before the click so that later frames only wait for payment and never repeat the choice.
    pressed_ = true;
    pressedAt_ = engine::Time::unscaledTime();
    if (pick == "claim") {
      choice_ = "bonus x3";
      panel->bonusButton->Click();
    } else if (pick == "again") {
      choice_ = "bonus again";
      panel->bonusPlayAgainButton->Click();
    } else {
      choice_ = "no thanks";
      panel->bonusNoThanksButton->Click();
    }
    return false;
  }
  // Runs at most once, and the warning is written before choice_ is overwritten, so it names the
  // button that failed.
  if (!fellBack_ && engine::Time::unscaledTime() - pressedAt_ > kVideoSeconds) {
    fellBack_ = true;
    engine::Log::Warning("Autoplay: the bonus panel's " + choice_ + " paid nothing; taking no thanks");
    choice_ = "no thanks";
    if (panel->bonusNoThanksButton) panel->bonusNoThanksButton->Click();
  }
  return false;
}

}  // namespace app
