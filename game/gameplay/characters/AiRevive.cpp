/*
 * Records where an AI runner last stood above ground and moves it back there on request. Update
 * takes a sample every few seconds, SetHitData can override it, and OnRvAccept starts the Revive
 * routine that uses it.
 */
#include "game/gameplay/characters/AiRevive.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/IGravityHolder.h"

namespace {
using Mover = Kvh::Actions::Movement::IMover<glm::vec3, engine::CharacterController>;
// The safe-spot ray starts this far above the runner and reaches this far.
constexpr float kRayLift = 1.f;
// Counted from the lifted start, so ground up to 9 units below the runner's position is found.
constexpr float kRayLength = 10.f;
}  // namespace

void AiRevive::Awake() {
  _actionController = GetComponent<Kvh::Controllers::Playables::ActionController>();
  _mover = GetComponent<Mover>();
  gravityHolder = GetComponent<IGravityHolder>();
  bridgeChecker = GetComponent<Kvh::Utility::BridgeChecker>();
}

void AiRevive::Update() {
  deltaTime += engine::Time::deltaTime();
  // The timer is reset only after a hit, so once 3 seconds have passed each frame tries again
  // until ground is found.
  if (deltaTime < timeBetweenPositions) return;
  const glm::vec3 here = transform()->position();
  // Over a gap the ray misses and is cast again next frame.
  if (!engine::Physics::Raycast(here + glm::vec3(0.f, kRayLift, 0.f), glm::vec3(0.f, -1.f, 0.f), kRayLength,
                                engine::LayerMask::GetMask("Ground")))
    return;
  lastPositionBeforeHit = here;
  deltaTime = 0.f;
}

void AiRevive::SetHitData(glm::vec3 position, bool changePos) {
  // Without changePos the old spot stays and the next sample is merely put off by a full 3
  // seconds.
  deltaTime = 0.f;
  if (changePos) lastPositionBeforeHit = position;
}

void AiRevive::OnRvAccept() { StartRoutine(Revive()); }

engine::Routine AiRevive::Revive() {
  co_await engine::Wait(kReviveDelay);
  engine::CharacterController* controller = nullptr;
  if (auto* mover = _mover.get()) controller = mover->MovementComponent();
  // The controller is off while the position is written and on again before walking starts.
  if (controller) controller->SetEnabled(false);
  transform()->SetPosition(lastPositionBeforeHit);
  if (auto* gravity = gravityHolder.get()) gravity->SetGravityToZero();
  if (controller) controller->SetEnabled(true);
  // This does nothing while ActionController's gate is shut; the runner is then placed without
  // starting to walk.
  if (auto* actions = _actionController.get()) actions->StartAction(Kvh::Core::ActionType::FreeMovement);
  OnReturnFromAiRevive();
  if (auto* checker = bridgeChecker.get()) checker->SetInBridge(false, nullptr);
  if (auto* particles = ps.get()) particles->Play();
}
