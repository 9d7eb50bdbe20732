/*
 * Adds the timer, duel button, bonus panel and ladder to screens that already exist under "UI".
 * AddBonusSceneScreens finds the in-race and end canvases by path and, if either is missing, logs
 * an error and returns before adding anything. The helpers then build one part each and wire its
 * fields and buttons, leaving the timer, the panel and the ladder's rows switched off.
 */
#include "content/scenes/BonusScenes.h"

#include <string>

#include "content/scenes/EndWidgets.h"
#include "content/scenes/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/results/Bonus1V1Button.h"
#include "game/results/BonusLevelEnd.h"
#include "game/results/EndCanvas.h"
#include "game/results/LadderUi.h"
#include "game/results/UIBonusTimer.h"
#include "game/results/UITimerCanvas.h"
#include "game/results/WinLoseController.h"

namespace content::scenes {

namespace {
// The "00:30" label in AddTimer repeats this value by hand, so the two change together.
constexpr float kBonusSeconds = 30.f;
constexpr float kWarningSeconds = 10.f;
constexpr float kDangerSeconds = 5.f;

// The countdown, hidden until the race starts; its creation then clears the
// finished flag the bonus level end set.
void AddTimer(engine::Transform* gameCanvas) {
  auto* canvas = Ui("TimerCanvas", gameCanvas)->AddComponent<UITimerCanvas>();
  auto* timerObject = Ui("Timer", canvas->transform());
  auto* fill = timerObject->AddComponent<engine::Image>();
  fill->type = engine::ImageType::Filled;
  auto* timer = timerObject->AddComponent<UIBonusTimer>();
  timer->maxTime = kBonusSeconds;
  timer->warningStartTime = kWarningSeconds;
  timer->dangerStartTime = kDangerSeconds;
  timer->warningColor = {1.f, 0.75f, 0.1f, 1.f};
  timer->dangerColor = {0.95f, 0.2f, 0.15f, 1.f};
  timer->fillImage = fill;
  timer->timerText = Label("Time", timerObject->transform(), "00:30");
  // Only the timer's own object is switched off; the canvas above it stays active and holds the
  // reference set below.
  timerObject->SetActive(false);
  canvas->timer = timer;
}

void AddDuelButton(engine::Transform* gameCanvas) {
  auto* g = Ui("Bonus1V1Button", gameCanvas);
  g->AddComponent<engine::Image>();
  auto* duel = g->AddComponent<Bonus1V1Button>();
  g->AddComponent<engine::Button>()->onClick.Add(duel, &Bonus1V1Button::OnClick);
  Label("Label", g->transform(), "1 VS 1");
}

void AddBonusPanel(engine::GameObject* end) {
  // May be null: the panel is still built, but it then gets no main cash label and no canvas
  // points to it.
  auto* canvas = end->GetComponent<EndCanvas>();
  auto* panel = Ui("BonusPanel", end->transform());
  panel->SetActive(false);
  auto* bonus = panel->AddComponent<BonusLevelEnd>();
  bonus->bonusCashText = Label("BonusCash", panel->transform(), "0");
  bonus->mainCashText = canvas ? canvas->mainCashText : engine::Ref<engine::Text>();
  bonus->coinTarget = Ui("CoinTarget", panel->transform())->transform();
  bonus->coinImage = Ui("CoinImage", panel->transform())->AddComponent<engine::Image>();
  bonus->bonusButton = Control("ClaimX3", panel->transform(), "CLAIM X3", bonus, &BonusLevelEnd::BonusRVButton);
  // Parented to the button made just above, so that assignment has to come first.
  bonus->bonusButtonCashText = Label("Cash", bonus->bonusButton->transform(), "0");
  bonus->bonusPlayAgainButton =
      Control("PlayAgain", panel->transform(), "PLAY AGAIN", bonus, &BonusLevelEnd::PlayAgainButton);
  bonus->bonusNoThanksButton =
      Control("NoThanks", panel->transform(), "NO, THANKS", bonus, &BonusLevelEnd::BonusNoThanksButton);
  if (canvas) canvas->bonusPanel = panel;
}

// Shown over the result when a duel's race is decided.
void AddLadder(engine::GameObject* end) {
  auto* ladder = Ui("Ladder", end->transform())->AddComponent<LadderUi>();
  auto* rows = Ui("PlaceHolder", ladder->transform());
  // The rows hang under an object of their own, so they can be hidden while the LadderUi above
  // them stays active.
  rows->SetActive(false);
  ladder->placeHolder = rows;
  for (int i = 0; i < LadderUi::kRows; ++i) {
    auto* bar = Ui("Row" + std::to_string(i), rows->transform());
    ladder->characterBars[static_cast<size_t>(i)] = bar->transform();
    ladder->characterNameText[static_cast<size_t>(i)] = Label("Name", bar->transform(), "");
    ladder->coinText[static_cast<size_t>(i)] = Label("Coins", bar->transform(), "");
    auto* border = Ui("PlaceBorder", bar->transform());
    border->AddComponent<engine::Image>();
    border->SetActive(false);
    ladder->placeBorder[static_cast<size_t>(i)] = border;
  }
  // The handler holds a Ref and tests it, since the ladder may be gone when a level finishes. It
  // ignores the result flag, so a win and a loss both call GameEnd.
  engine::Ref<LadderUi> ref(ladder);
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add(ladder->gameObject(), [ref](bool) {
    if (ref) ref->GameEnd();
  });
}
}  // namespace

void AddBonusSceneScreens() {
  auto* ui = engine::GameObject::Find("UI");
  engine::Transform* game = ui ? ui->transform()->Find("Screens/GameCanvas") : nullptr;
  engine::Transform* end = ui ? ui->transform()->Find("Screens/EndCanvas") : nullptr;
  if (!game || !end) {
    engine::Log::Error("Bonus scene: no game or end canvas under 'UI/Screens'; the bonus screens are missing");
    return;
  }
  AddTimer(game);
  AddDuelButton(game);
  AddBonusPanel(end->gameObject());
  // Found by the name AddBonusPanel gives it, so that call must come first and the two names must
  // match.
  AddBonusTitles(end->Find("BonusPanel"));
  AddLadder(end->gameObject());
}

}  // namespace content::scenes
