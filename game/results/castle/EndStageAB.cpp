/*
 * Swaps the end stage's own objects for a castle area built from a template. Awake looks the
 * template up; Place waits for the publisher, creates a holder at this object's position and
 * scale, and lines the portal up with portalRef.
 */
#include "game/results/castle/EndStageAB.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/results/castle/CastlePortal.h"
#include "platform/Platform.h"

void EndStageAB::Awake() { castle = engine::Template::Find(kCastleArea); }

void EndStageAB::Start() { StartRoutine(Place()); }

engine::Routine EndStageAB::Place() {
  co_await engine::WaitUntil([] { return platform::Publisher().IsReady(); });
  _platform = castle;
  if (!_platform) {
    engine::Log::Error(std::string("End stage: no castle area template '") + kCastleArea + "'");
    co_return;
  }
  // Switched off only after the template check, so a missing template leaves the level's own end
  // stage standing.
  for (auto& g : disable)
    if (auto* o = g.get()) o->SetActive(false);
  auto* root = engine::GameObject::Create("castleHolder");
  root->transform()->SetPosition(transform()->position());
  root->transform()->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
  root->transform()->SetLocalScale(transform()->localScale());
  holder = root;
  auto* area = engine::Instantiate(_platform, root->transform());
  auto* portal = area ? area->GetComponentInChildren<CastlePortal>(true) : nullptr;
  if (portal && portalRef) {
    portal->transform()->SetPosition(portalRef->position());
    portal->transform()->SetRotation(transform()->rotation());
  }
}
