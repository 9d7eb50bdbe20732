#include "game/results/castle/CastleDoubleTapListener.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"

void CastleDoubleTapListener::Start() { tapCount = 0; }

void CastleDoubleTapListener::Update() {
  const float now = engine::Time::time();
  // Two fingers at once are no tap.
  if (engine::Input::touchCount() == 1) {
    if (engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended) ++tapCount;
    if (tapCount == 2 && now <= newTime) {
      onDoubleTap();
      tapCount = 0;
    } else if (tapCount == 1) {
      // Renewed while the next touch is held: only its start must be in time.
      newTime = now + maxTapTime;
    }
  }
  if (now > newTime) tapCount = 0;
}
