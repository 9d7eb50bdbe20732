/*
 * Lowers a capsule's liquid to match its completed castles and removes the glass once all are
 * done. Start loads the data and either opens the capsule at once or begins a fill; each castle
 * notice restarts the fill until the capsule is open. The fill routine reads the castle data anew,
 * so callers pass no progress.
 */
#include "game/results/castle/CastleRewardCapsule.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Template.h"
#include "game/results/castle/CastleRewardCapsuleSO.h"
#include "game/results/castle/EndStageCastleActivator.h"

void CastleRewardCapsule::Start() {
  _capsuleSo = CastleRewardCapsuleSO::Load(capsuleIndex);
  // Without data the capsule stays unsubscribed, and Scale returns early.
  if (!_capsuleSo) return;
  castleSO = _capsuleSo->RequireCastlesSO;
  _capsuleDone = _capsuleSo->CheckCompleated();
  if (_capsuleSo->RewardParticle) engine::Instantiate(_capsuleSo->RewardParticle, ParticleHolder ? ParticleHolder.get() : transform());
  // Castles spawned at run time cannot name their capsules: every castle
  // notice refreshes the capsule as well.
  EndStageCastleActivator::CastleDone.Add(this, &CastleRewardCapsule::CastleDone);
  subscribed_ = true;
  if (_capsuleDone) {
    Open();
  } else {
    Scale();
  }
}

void CastleRewardCapsule::OnDestroy() {
  if (subscribed_) EndStageCastleActivator::CastleDone.Remove(this, &CastleRewardCapsule::CastleDone);
  subscribed_ = false;
}

void CastleRewardCapsule::CastleDone(bool) {
  if (!opened_) Scale();
}

void CastleRewardCapsule::RefreshCapsule() { Scale(); }

void CastleRewardCapsule::Scale() {
  if (!_capsuleSo || !liquide) return;
  // The old fill is stopped first, or two routines would scale the same liquid towards different
  // levels.
  StopRoutine(fill_);
  fill_ = StartRoutine(Fill());
}

void CastleRewardCapsule::Open() {
  for (auto& g : HolderGlass)
    if (g) g->SetActive(false);
  opened_ = true;
}

engine::Routine CastleRewardCapsule::Fill() {
  filling_ = true;
  // The liquid shrinks as castles complete: 3 of 4 done gives 0.25. From 1 at speed 0.2 the steps
  // go 0.85, 0.73 and so on.
  targetZScale = 1.f - _capsuleSo->FillRate();
  targetScale = {1.f, 1.f, targetZScale};
  const float speed = engine::Mathf::Clamp01(scaleSpeed);
  if (speed <= 0.f) {
    // It would never arrive: the liquid takes its level at once.
    engine::Log::Error("CastleRewardCapsule '" + gameObject()->name() + "': scaleSpeed must be above 0");
    liquide->SetLocalScale(targetScale);
  }
  // Each step covers a share of what remains and never quite arrives, hence the 0.01 margin. The
  // reference is tested again after each wait because the liquid may be gone by then.
  while (liquide && liquide->localScale().z > targetZScale + 0.01f) {
    const glm::vec3 current = liquide->localScale();
    liquide->SetLocalScale(current + (targetScale - current) * speed);
    co_await engine::Wait(scaleRate);
  }
  // Asks the data, not the scale, and only after the liquid has settled, so the glass stays on
  // during the animation.
  if (_capsuleSo->CheckCompleated()) {
    Open();
    co_await engine::NextFrame();
  }
  filling_ = false;
}
