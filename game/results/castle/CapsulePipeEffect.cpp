/*
 * Lights a capsule's pipes from the state of the castles it requires, once at start and again on
 * each castle notice. A pass rereads the whole list and only switches pipes on, so repeating it
 * changes nothing.
 */
#include "game/results/castle/CapsulePipeEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/results/castle/CastleRewardCapsuleSO.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"

void CapsulePipeEffect::Start() {
  _capsuleSo = CastleRewardCapsuleSO::Load(capsuleIndex);
  // Castles spawned at run time cannot name their pipes: every castle
  // notice checks them as well.
  EndStageCastleActivator::CastleDone.Add(this, &CapsulePipeEffect::CastleDone);
  subscribed_ = true;
  CheckCastles();
}

void CapsulePipeEffect::OnDestroy() {
  if (subscribed_) EndStageCastleActivator::CastleDone.Remove(this, &CapsulePipeEffect::CastleDone);
  subscribed_ = false;
}

void CapsulePipeEffect::CheckCastles() {
  if (!_capsuleSo) return;
  const auto& castles = _capsuleSo->RequireCastlesSO;
  for (size_t i = 0; i < castles.size(); ++i) {
    if (!castles[i] || !castles[i]->CastleCompleated()) continue;
    // The index ties a castle to its pipe; where a list is shorter, the castle simply goes without
    // that part.
    if (i < pipeRenderer.size() && pipeRenderer[i]) pipeRenderer[i]->SetSharedMaterial(pipeMaterial);
    if (i < pipeLightningEfect.size() && pipeLightningEfect[i]) pipeLightningEfect[i]->SetActive(true);
  }
}
