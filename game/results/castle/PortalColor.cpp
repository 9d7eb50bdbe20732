/*
 * Gives the portal its start material, then swaps in the winner's once StandingHolder announces
 * one. The subscription lasts from Start to OnDestroy, which must remove the same method.
 */
#include "game/results/castle/PortalColor.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/results/StandingHolder.h"

namespace {
using Kvh::Entity::Environment::LevelEnd::StandingHolder;
}

void PortalColor::Start() {
  if (auto* r = portalRenderer.get(); r && startMaterial) r->SetSharedMaterial(startMaterial);
  StandingHolder::OnLevelFinishWinner.Add(this, &PortalColor::OnWinner);
}

void PortalColor::OnDestroy() { StandingHolder::OnLevelFinishWinner.Remove(this, &PortalColor::OnWinner); }

// A missing winner, renderer, ColorSelector or material leaves the portal as it was.
void PortalColor::OnWinner(engine::GameObject* winner) {
  auto* r = portalRenderer.get();
  if (!winner || !r) return;
  auto* selector = winner->GetComponent<Kvh::DataHolders::ColorSelector>();
  if (!selector) return;
  if (auto m = selector->GetMaterial()) r->SetSharedMaterial(m);
}
