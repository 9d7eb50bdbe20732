/*
 * Takes one choice per opening between two paid starts and a decline. A tap goes through a
 * TicketAwareControl, which calls StartBonusLevel or Start1V1Level, and both end in Start; the
 * decline goes straight to the skin canvas. started_ and left_ are the shared lock: whichever is
 * set first turns the other paths away until OnEnable clears them. Start stores the game state
 * first and LoadBonus acts on it a few frames later.
 */
#include "game/results/PreBonusCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/core/KvhVib.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/ui/TicketAwareControl.h"

using Kvh::Save::SaveSystem;

PreBonusCanvas::PreBonusCanvas() = default;
PreBonusCanvas::~PreBonusCanvas() = default;

void PreBonusCanvas::Awake() {
  bonus_ = std::make_unique<TicketAwareControl>(OnTicketClick, "Start_Bonus", [this] { StartBonusLevel(); },
                                                TicketFeedback::Both, TicketWait::Modes5To7);
  boss_ = std::make_unique<TicketAwareControl>(OnTicketClick, "Start_Escape", [this] { Start1V1Level(); },
                                               TicketFeedback::Both, TicketWait::Modes5To7);
}

void PreBonusCanvas::OnEnable() {
  started_ = false;
  left_ = false;
  SetControls(true);
  // A timer still pending from an earlier opening would show the button too soon: reopened after 1
  // s, it would fire 1 s into the new opening instead of 2 s.
  StopRoutine(lateNoThanks_);
  lateNoThanks_ = StartRoutine(LateNoThanks());
}

engine::Routine PreBonusCanvas::LateNoThanks() {
  engine::Ref<engine::Button> button = preBonusNoThanksButton;
  if (!button) co_return;
  button->gameObject()->SetActive(false);
  if (SaveSystem::NewUiAB() != 5) co_await engine::WaitRealtime(kNoThanksDelaySeconds);
  // The button is tested again because it may have been destroyed during the wait.
  if (button) button->gameObject()->SetActive(true);
}

void PreBonusCanvas::SetControls(bool on) {
  for (auto* b : {&preBonusNoThanksButton, &bonusButton, &bossButton})
    if (*b) (*b)->SetInteractable(on);
}

void PreBonusCanvas::StartBonusLevelButton() {
  if (!started_ && !left_ && bonus_) bonus_->Press();
}

void PreBonusCanvas::Start1v1LevelButton() {
  if (!started_ && !left_ && boss_) boss_->Press();
}

void PreBonusCanvas::NoThanksButtonClick() {
  if (started_ || left_) return;
  // Set before the calls below, so a video reward that lands after the decline is dropped in
  // Start.
  left_ = true;
  Unsub();
  SetControls(false);
  Kvh::Utility::KvhVib::Vibrate(VibType::UI);
  if (auto* ui = ::UIManager::instance.get()) ui->BonusToSkinCanvas();
  if (auto* s = Kvh::Core::SoundManager::instance.get()) s->PlayButtonPressSound();
}

void PreBonusCanvas::StartBonusLevel() { Start(::GameState::Bonus, "StartBonus"); }
void PreBonusCanvas::Start1V1Level() { Start(::GameState::Boss, "Bonus1V1"); }

void PreBonusCanvas::Start(::GameState state, const char* clickEvent) {
  // A video of the other start that lands late finds the screen taken.
  if (started_ || left_) return;
  started_ = true;
  Unsub();
  SetControls(false);
  GameStateHandler::GameState = state;
  AllDesignEvent::Click(clickEvent, 1);
  StartRoutine(LoadBonus());
}

// Leaves the state written by Start in place when the bonus scene exists. Without that scene the
// state goes back to Normal first, since no bonus or boss level follows.
engine::Routine PreBonusCanvas::LoadBonus() {
  for (int i = 0; i < kLoadDelayFrames; ++i) co_await engine::NextFrame();
  if (engine::SceneManager::IsRegistered(kBonusScene)) {
    Kvh::Core::GameManager::LoadBonusScene();
    co_return;
  }
  // No bonus level in this build: on as no thanks goes.
  GameStateHandler::GameState = ::GameState::Normal;
  if (auto* ui = ::UIManager::instance.get()) ui->BonusToSkinCanvas();
}

// Runs on a choice and again in OnDestroy, so the controls can get the call twice. The null checks
// cover a canvas destroyed before Awake.
void PreBonusCanvas::Unsub() {
  if (bonus_) bonus_->Unsub();
  if (boss_) boss_->Unsub();
}

void PreBonusCanvas::OnDestroy() { Unsub(); }
