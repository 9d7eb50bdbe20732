/*
 * Writes a runner's maxSpeed to a label each frame.
 */
#include "game/gameplay/characters/AiSpeed.h"

#include "engine/ui/Text.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/SpeedLabel.h"

namespace Kvh::Actions::Movement {

void AiSpeed::OnEnable() {
  // The search runs only on enabling, so a runner that appears later is not picked up until then.
  if (!ai) ai = engine::FindObjectOfType<AIMovement>();
}

void AiSpeed::Update() {
  auto* runner = ai.get();
  auto* label = aiSpeedText.get();
  if (runner && label) label->SetText(SpeedLabel(runner->maxSpeed));
}

}  // namespace Kvh::Actions::Movement
