/*
 * Resets the shared castle-loaded flag, waits for the publisher, then places the castle area at a
 * fixed spot.
 */
#include "game/results/castle/MapCastleActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/VectorMath.h"
#include "game/monetization/analytics/AllDesignEvent.h"
#include "game/results/castle/CastleSpawner.h"
#include "platform/Platform.h"

void MapCastleActivator::Awake() {
  // The map's castles are not there until the area comes.
  CastleSpawner::AllLoaded = false;
}

void MapCastleActivator::Start() { StartRoutine(Activate()); }

engine::Routine MapCastleActivator::Activate() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  // Sent before the template lookup, so the screen event goes out even when the area can't be
  // placed.
  AllDesignEvent::ShowScreenEvent("Castle", 1);
  const engine::Template area = engine::Template::Find(kAreaTemplate);
  if (!area) {
    engine::Log::Error(std::string("MapCastleActivator: no castle area template ") + kAreaTemplate);
    co_return;
  }
  engine::Instantiate(area, glm::vec3(22.8f, 0.f, -67.4f), engine::QuatIdentity());
}
