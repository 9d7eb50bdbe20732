/*
 * Ends the bonus level from the timer or from a collider, both of which go through BeginEnd so
 * that one routine runs. TriggerEnd waits in the base class, then End opens the end canvas, hands
 * the bonus panel its prize and raises OnBonusEnd; only after that are the carried blocks blown
 * apart. BonusLevelEnd sets its instance in Awake, so the canvas is opened before the panel is
 * looked up.
 */
#include "game/results/BonusLevelEndBehaviour.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/core/CameraAnimation.h"
#include "game/core/SaveSystem.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/monetization/analytics/GAEventHandler.h"
#include "game/results/BonusLevelEnd.h"
#include "game/results/EndCanvas.h"
#include "game/results/UIBonusTimer.h"
#include "game/results/UITimerCanvas.h"

using Kvh::Save::SaveSystem;

namespace Kvh::Entity::Environment::LevelEnd {

// The price per block starts at 4 and stops growing from level 51 on. If PlayLoopForEachTheme()
// gives 3, level 10 makes 9 / 3 + 4 = 7, so 20 blocks pay 140. That divisor must not be zero.
int BonusLevelEndBehaviour::Prize(int blocks, int level) {
  // Integer division truncates toward zero: level 0 gives -1 / 3 = 0.
  return blocks * (std::min(level - 1, 50) / SaveSystem::PlayLoopForEachTheme() + 4);
}

void BonusLevelEndBehaviour::OnEnable() {
  UIBonusTimer::OnTimerFinished.Add(this, &BonusLevelEndBehaviour::OnTimerFinished);
  // A timer that shows later clears it again.
  UIBonusTimer::isFinished = true;
}

void BonusLevelEndBehaviour::OnDisable() {
  UIBonusTimer::OnTimerFinished.Remove(this, &BonusLevelEndBehaviour::OnTimerFinished);
}

void BonusLevelEndBehaviour::OnTimerFinished() { BeginEnd(); }

void BonusLevelEndBehaviour::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->tag == "LevelEnd") BeginEnd();
}

void BonusLevelEndBehaviour::BeginEnd() {
  // The timer and the end collider may both come; the level ends once.
  if (ending_ || _levelEnded) return;
  // Set before the routine starts, so a second trigger during its wait is turned away.
  ending_ = true;
  StartRoutine(TriggerEnd(0.f));
}

engine::Routine BonusLevelEndBehaviour::TriggerEnd(float waitTime) {
  Utility::CameraAnimation::Play();
  co_await LevelEndBehaviourBase::TriggerEnd(waitTime);
  // End counts the blocks for the prize, so it has to run before they are scattered.
  End();
  if (auto* stack = CharacterCollectibleHandler.get())
    stack->JustExplodeCollectibles(kExplosionForce, transform()->position(), kExplosionRadius, true);
}

void BonusLevelEndBehaviour::End() {
  for (auto* canvas : engine::FindObjectsOfType<UITimerCanvas>()) canvas->gameObject()->SetActive(false);
  Utility::CameraAnimation::Play();
  if (auto* ui = ::UIManager::instance.get()) ui->GameToEndCanvas();
  if (auto* end = EndCanvas::instance.get()) end->OpenCanvas(true, true);
  else engine::Log::Error("Bonus level end: no end canvas in the scene; the prize cannot be shown");
  if (auto* s = Core::SoundManager::instance.get()) s->PlayWinSound();
  // Without a collectible handler the count is 0, and the panel gets a prize of 0.
  const int blocks = CharacterCollectibleHandler ? CharacterCollectibleHandler->ballCount() : 0;
  if (auto* panel = BonusLevelEnd::instance.get()) panel->SetBonusCashText(Prize(blocks, SaveSystem::Level()));
  else engine::Log::Error("Bonus level end: the end canvas has no bonus panel; the prize cannot be paid");
  GAEventHandler::CoinsEarnedOnBonusLevel(blocks);
  OnBonusEnd(true);
  LevelEndBehaviourBase::End();
}

}  // namespace Kvh::Entity::Environment::LevelEnd
