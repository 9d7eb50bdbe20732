/*
 * Adds the player's own effects to the shared stage change: the base class advances the stage,
 * then the push, sound, analytics, events and saved bridge count follow. The push runs as a
 * routine across several frames, so the rest of the stage change does not wait for it. During the
 * push the player's inputs are off.
 */
#include "game/gameplay/world/PlayerPassableHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/PassedBridgeSave.h"
#include "game/core/SoundManager.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/IInputReceiver.h"
#include "game/monetization/analytics/PlayerGAHandler.h"

namespace Kvh::Entity::Passables {

namespace {
constexpr float kPushDuration = 0.3f;
}

void PlayerPassableHandler::Awake() {
  CharacterPassableHandler::Awake();
  _movementBase = GetComponent<Actions::Movement::CharacterControllerMovementBase>();
  _inputReceiver = GetComponent<Actions::Movement::IInputReceiver>();
}

void PlayerPassableHandler::ChangeStage(IPassable* passable, int amount) {
  _isPlayer = true;
  // Has to come before OnPlayerStageChange, which hands out stageIndex as the new stage.
  CharacterPassableHandler::ChangeStage(passable, amount);
  // An inactive player gets no push, but the sound, analytics and events still follow.
  if (gameObject()->activeInHierarchy()) StartRoutine(PushForward());
  if (auto* sound = Core::SoundManager::instance.get()) sound->PlayGateOpenSound();
  PlayerGAHandler::StageFinished();
  OnPlayerStageChange(stageIndex, passable, amount);
  Achievement::Saves::PassedBridgeSave::Add(1);
  OnPassedBridge();
}

engine::Routine PlayerPassableHandler::PushForward() {
  if (auto* input = _inputReceiver.get()) input->SetCanUseInputs(false);
  float elapsed = 0.f;
  while (true) {
    co_await engine::EndOfFrame();
    if (auto* movement = _movementBase.get()) movement->MoveTo(transform()->forward());
    elapsed += engine::Time::deltaTime();
    // Tested after the move, so even one long frame pushes once; frames of 0.125 s give three
    // moves, ending at 0.375 s. Keep this break the only way out of the loop, because the inputs
    // are switched back on after it.
    if (elapsed >= kPushDuration) break;
  }
  if (auto* input = _inputReceiver.get()) input->SetCanUseInputs(true);
}

}  // namespace Kvh::Entity::Passables
