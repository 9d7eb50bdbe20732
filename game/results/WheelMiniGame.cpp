/*
 * Runs an endless yoyo rotation on the spinner until the first button press kills it.
 */
#include "game/results/WheelMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

void WheelMiniGame::Start() {
  auto* image = spinner.get();
  if (!image) return;
  engine::Transform* t = image->transform();
  const glm::vec3 e = t->localEulerAngles();
  // Each leg takes 1.5 s, from the spinner's starting z angle to -70 degrees and then back again.
  engine::Tween::LocalRotate(t, glm::vec3(e.x, e.y, kSwingDegrees), kSwingSeconds)
      .SetLoops(-1, engine::LoopType::Yoyo)
      .SetLink(image->gameObject());
}

void WheelMiniGame::OnGaugeButtonClick() {
  if (stopped) return;
  stopped = true;
  if (auto* image = spinner.get()) engine::Tween::Kill(image->transform());
}
