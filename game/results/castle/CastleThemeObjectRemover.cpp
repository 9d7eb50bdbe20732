/*
 * Waits in a routine until the publisher reports ready, then either switches its object off or
 * moves it to refPosition, depending on destroy.
 */
#include "game/results/castle/CastleThemeObjectRemover.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "platform/Platform.h"

void CastleThemeObjectRemover::Start() { StartRoutine(WaitForSdk()); }

engine::Routine CastleThemeObjectRemover::WaitForSdk() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  if (destroy)
    gameObject()->SetActive(false);
  else
    transform()->SetPosition(refPosition);
}
