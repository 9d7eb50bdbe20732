/*
 * Moves the object it sits on along an arc to a target transform, with its renderers switched off
 * and smoke playing, and resets the scene fog for the arrival. Setting a target starts the flight:
 * StartMove prepares smoke, renderers, fog and parent, the Fly routine places the object once per
 * frame, and FlightEnd undoes the hiding and raises the matching event. Update works on the fog
 * separately while lerp is set. The flying_ flag lets one flight run at a time.
 */
#include "game/results/castle/CastlePortalPathSlerp.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/CharacterSkinSpawner.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/IEffect.h"
#include "game/results/castle/CarouselRewardPanel.h"
#include "game/ui/UnlockableObjectBase.h"
#include "game/ui/UnlockableType.h"

namespace {

// Does nothing when the controller, the "Smoke" entry or its effect is absent, so a flight works
// without smoke.
void PlaySmoke(Kvh::Controllers::Playables::EffectController* effects, bool play) {
  if (!effects) return;
  auto it = effects->effects.find("Smoke");
  if (it == effects->effects.end() || !it->second) return;
  if (play)
    it->second->Play();
  else
    it->second->Stop();
}

}  // namespace

// Slerps the offsets from a centre lying centerOffset above the midpoint, then adds the centre
// back. From (0,0,0) to (20,0,0) with offset 10 the centre is (10,10,0), and t = 0.5 gives about
// (10,-4.1,0): raising the centre makes the path sag below the straight line.
glm::vec3 CastlePortalPathSlerp::ArcPoint(glm::vec3 a, glm::vec3 b, float centerOffset, float t) {
  glm::vec3 centre = (a + b) * 0.5f;
  centre.y += centerOffset;
  return centre + engine::Slerp(a - centre, b - centre, std::clamp(t, 0.f, 1.f));
}

void CastlePortalPathSlerp::Awake() {
  effectController = GetComponent<Kvh::Controllers::Playables::EffectController>();
  FindHolder();
  // A new skin brings a new stack anchor.
  if (auto* skins = GetComponent<Kvh::Spawners::CharacterSkinSpawner>())
    skins->OnSkinSpawn.Add(this, [this](engine::Transform*) { FindHolder(); });
}

// Looks the holder up through the collectible handler. If either is missing the reference becomes
// null, so it doesn't keep pointing at the previous skin's anchor.
void CastlePortalPathSlerp::FindHolder() {
  auto* stack = GetComponent<Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler>();
  auto* holder = stack ? stack->GetHolder() : nullptr;
  _collectibleHolder = holder ? holder->holderTransform() : nullptr;
}

// During a flight this replaces _target, but the running flight still ends at the old place,
// because Fly got its end points by value.
void CastlePortalPathSlerp::setTarget(engine::Transform* t) {
  _target = t;
  StartMove();
}

void CastlePortalPathSlerp::StartMove() {
  engine::Transform* to = _target.get();
  if (!to || flying_) return;
  PlaySmoke(effectController.get(), true);
  // The list is rebuilt for each flight, since a skin spawned in between brings other renderers.
  // FlightEnd switches on exactly what is collected here.
  renderers.clear();
  for (auto* r : GetComponentsInChildren<engine::MeshRenderer>(true)) renderers.emplace_back(r);
  for (auto* r : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) renderers.emplace_back(r);
  for (auto& r : renderers)
    if (auto* p = r.get()) p->SetEnabled(false);

  // Each flight starts from the same white linear fog, whatever the last one left behind; setting
  // lerp hands the fog to Update.
  engine::RenderSettings::SetFog(true);
  engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
  engine::RenderSettings::SetFogStartDistance(25.f);
  engine::RenderSettings::SetFogEndDistance(30.f);
  engine::RenderSettings::SetFogColor(engine::Color(1.f, 1.f, 1.f, 1.f));
  lerp = true;

  // Reparenting comes before the positions are read: from and to must both be local to the
  // target's parent, or the arc would mix two coordinate spaces.
  transform()->SetParent(to->parent(), true);
  flying_ = true;
  StartRoutine(Fly(transform()->localPosition(), to->localPosition()));
}

engine::Routine CastlePortalPathSlerp::Fly(glm::vec3 from, glm::vec3 to) {
  // With step 80, dt is 0.0125, so frame 40 is at t = 0.5 and frame 80 at t = 1. A step of zero or
  // less gives dt = 1: one frame at the start and one at the end.
  const float dt = step > 0.f ? 1.f / step : 1.f;
  // Counted in whole frames so the flight takes step + 1 frames exactly.
  for (int frame = 0;; ++frame) {
    const float t = static_cast<float>(frame) * dt;
    transform()->SetLocalPosition(ArcPoint(from, to, _centerOffset, t));
    // The tolerance keeps float rounding from costing an extra frame when t lands just under 1.
    if (t >= 1.f - 1e-5f) break;
    co_await engine::NextFrame();
  }
  FlightEnd();
}

void CastlePortalPathSlerp::Update() {
  if (!lerp) return;
  const float speed = std::clamp(foglerpSpeed, 0.f, 1.f);
  float start = engine::RenderSettings::fogStartDistance();
  float end = engine::RenderSettings::fogEndDistance();
  start += (40.f - start) * speed;
  end += (70.f - end) * speed;
  engine::RenderSettings::SetFogStartDistance(start);
  engine::RenderSettings::SetFogEndDistance(end);
  if (start < 41.f && end < 71.f) {
    engine::RenderSettings::SetFogStartDistance(60.f);
    engine::RenderSettings::SetFogEndDistance(200.f);
    const int skin =
        Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Collectible);
    if (skin == 0 || skin == 3 || skin == 15 || skin == 22) {
      engine::RenderSettings::SetFogMode(engine::FogMode::ExponentialSquared);
      engine::RenderSettings::SetFogDensity(0.006f);
    } else {
      engine::RenderSettings::SetFogStartDistance(100.f);
      engine::RenderSettings::SetFogEndDistance(200.f);
      engine::RenderSettings::SetFogMode(engine::FogMode::Linear);
    }
    lerp = false;
  }
}

void CastlePortalPathSlerp::FlightEnd() {
  // Cleared before the events below, so that a listener can start the next flight from its
  // handler; StartMove would refuse it otherwise.
  flying_ = false;
  PlaySmoke(effectController.get(), false);
  for (auto& r : renderers)
    if (auto* p = r.get()) p->SetEnabled(true);
  if (CarouselRewardPanel::OnCorouselCastle == 1) {
    // The count is read before it goes up. The first carousel landing sees 0 and falls through to
    // the ordinary castle finish; the next sees 1 and counts as the return.
    if (carouselCount++ >= 1) {
      // Raised while OnCorouselCastle is still 1, so listeners can still tell that the carousel is
      // on; the flag is cleared after the reparenting.
      OnCarouselCastleDone();
      // Back among the runners, first as the player always is.
      if (auto* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get()) {
        transform()->SetParent(root, true);
        transform()->SetAsFirstSibling();
      }
      CarouselRewardPanel::OnCorouselCastle = 0;
      return;
    }
  }
  OnCastlePortalPathFinish();
}

void CastlePortalPathSlerp::OnDestroy() {}
