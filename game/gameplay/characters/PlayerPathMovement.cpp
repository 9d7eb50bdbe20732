/*
 * Adds joystick control and ride feedback to the base path movement. Input is on from the start of
 * a path until it finishes, and ProcessInput scales the speed by the stick's vertical axis.
 */
#include "game/gameplay/characters/PlayerPathMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Joystick.h"
#include "game/core/KvhVib.h"
#include "game/core/SoundManager.h"
#include "game/core/UIManager.h"

namespace Kvh::Actions::Movement {

void PlayerPathMovement::Start() {
  // The joystick sits beside the screen switcher, under its parent.
  if (auto* ui = UIManager::instance.get())
    if (engine::Transform* parent = ui->transform()->parent())
      joystick = parent->gameObject()->GetComponentInChildren<engine::Joystick>(true);
}

void PlayerPathMovement::StartAction() {
  PathMovementBase::StartAction();
  // PathFinished switched input off, so each new start has to switch it on again.
  canUseInputs_ = true;
  // Not beside the screen switcher: the scene's stick, wherever it is.
  if (!joystick) joystick = engine::FindObjectOfType<engine::Joystick>(true);
  // Only logged: without a stick, ProcessInput sets the speed to 0.
  if (!joystick) engine::Log::Error("Joystick could not found");
}

void PlayerPathMovement::ProcessInput() {
  if (!canUseInputs_) return;
  auto* stick = joystick.get();
  // With a speed of 4, an axis of 0.5 gives 2 and an axis of -1 gives -4, which runs backwards.
  finalSpeed = (stick ? stick->Vertical() : 0.f) * finalSpeed;
}

void PlayerPathMovement::PathFinished() {
  PathMovementBase::PathFinished();
  canUseInputs_ = false;
}

void PlayerPathMovement::OnKindStarted(PathMovementType kind, bool start) {
  auto* sound = Core::SoundManager::instance.get();
  switch (kind) {
    case PathMovementType::Tramboline:
      if (start && sound) sound->PlayTrambolineSound();
      break;
    case PathMovementType::Slider:
      if (start && sound) sound->PlaySliderSound();
      break;
    case PathMovementType::ZipLine:
      if (start) {
        Utility::KvhVib::Vibrate(VibType::UI);
        if (sound) sound->PlayMetalSlidingSound();
      } else if (sound) {
        // The sliding sound is the one ride sound stopped here when its ride ends.
        sound->StopMetalSlidingSound();
      }
      break;
    default:
      break;
  }
}

}  // namespace Kvh::Actions::Movement
