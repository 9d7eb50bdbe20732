/*
 * Decides whether a runner may place a carried block on a step and then shows and colours that
 * step. Activate runs the checks in CheckPlayerCanAttract, which also open or close the blocker
 * wall for that runner, and changes the step only if they pass. The field color_ remembers who
 * placed last and drives both the same-colour test and the fade.
 */
#include "game/gameplay/world/CollectiblePlacer.h"

#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "game/core/CollisionIgnoreSetter.h"
#include "game/core/Lerper.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/LadderBlocker.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PlacerHolder.h"

namespace Kvh::Entity::Collectibles::Placers {

namespace {
// Below this distance the runner stands on the reference point: no direction.
constexpr float kSameSpot = 1e-5f;
// An ordinary step is placed only from behind its reference point.
constexpr float kBehindCosine = -0.1f;
}  // namespace

void CollectiblePlacer::Awake() {
  SetProps();
  passableBridge = GetComponentInParent<Passables::PassableBridge>();
  placerHolder = GetComponentInParent<PlacerHolder>();
}

void CollectiblePlacer::SetProps() {
  if (auto* r = renderer.get()) r->SetEnabled(false);
  // White stands for a step nobody has placed yet.
  color_ = engine::Color::white();
}

void CollectiblePlacer::ResizeCollider() {
  if (auto* box = trigger.get()) {
    box->SetSize({1.25f, 2.58f, 1.f});
    box->SetCenter({0.f, 1.83f, -0.152f});
  }
}

bool CollectiblePlacer::Activate(engine::Color runnerColor, engine::Collider* runnerCollider, glm::vec3 moveDirection,
                                 int carriedCount) {
  if (!CheckPlayerCanAttract(runnerColor, runnerCollider, moveDirection, carriedCount)) return false;
  // A new colour replaces a fade still running from an earlier placing.
  StopAllRoutines();
  EnableRenderer();
  // Has to run before color_ is updated, because the fade starts from the old colour held there.
  ChangeColor(runnerColor);
  color_ = runnerColor;
  OnPlaced();
  if (Save::SaveSystem::SnowRace() == 1)
    if (auto* holder = placerHolder.get()) holder->OnPlaced(runnerColor);
  return true;
}

void CollectiblePlacer::EnableRenderer() {
  if (auto* r = renderer.get()) r->SetEnabled(true);
}

// The order matters: direction first, then ownership, then the carried count. A runner on a step
// of its own colour is therefore never stopped here for having no blocks.
bool CollectiblePlacer::CheckPlayerCanAttract(engine::Color runnerColor, engine::Collider* runnerCollider,
                                              glm::vec3 moveDirection, int carriedCount) {
  if (CheckDotProduct(runnerCollider, moveDirection)) return false;
  if (ColorsEqual(color_, runnerColor)) return OnSameColor(runnerCollider);
  // Opens the wall as well, since it may still be closed from an earlier try with empty hands.
  if (carriedCount >= 1) {
    SetBlockerCollision(runnerCollider, false);
    return true;
  }
  return OnCollectibleEnd(runnerCollider);
}

// True means "do not place", and also covers a missing reference point or collider.
bool CollectiblePlacer::CheckDotProduct(engine::Collider* runnerCollider, glm::vec3 moveDirection) {
  auto* ref = collisionIgnoreRef.get();
  if (!ref || !runnerCollider) return true;
  const glm::vec3 forward = ref->forward();
  const glm::vec3 toRunner = runnerCollider->transform()->position() - ref->position();
  const float distance = engine::Magnitude(toRunner);
  const glm::vec3 d = distance > kSameSpot ? toRunner / distance : glm::vec3(0.f);
  // A runner 2 behind and 1 to the side has a cosine of about -0.89 and may place; one level with
  // the point has 0 and may not. On the point itself d is zero, which also counts as going back.
  // Standing still behind it passes, because a zero movement is not below 0.
  const bool goingBack = engine::Dot(moveDirection, forward) < 0.f || engine::Dot(d, forward) > kBehindCosine;
  // Opens the wall so that a runner who has turned round is not held by it.
  if (goingBack) SetCollisionWhileGoingBack(runnerCollider);
  return goingBack;
}

bool CollectiblePlacer::OnCollectibleEnd(engine::Collider* runnerCollider) {
  // Out of blocks: the wall turns solid for this runner.
  SetBlockerCollision(runnerCollider, true);
  return false;
}

bool CollectiblePlacer::OnSameColor(engine::Collider*) { return false; }

void CollectiblePlacer::SetCollisionWhileGoingBack(engine::Collider* runnerCollider) {
  SetBlockerCollision(runnerCollider, false);
}

void CollectiblePlacer::SetBlockerCollision(engine::Collider* runnerCollider, bool collide) {
  auto* wall = blocker.get();
  if (!wall || !runnerCollider) return;
  // Works on one pair of colliders, so other runners keep their own state with the same wall. The
  // flag is negated because the setter expects "ignore", not "collide".
  Utility::CollisionIgnoreSetter::SetCollisionIgnore(runnerCollider, wall, !collide);
  if (auto* ladder = wall->GetComponent<LadderBlocker>()) ladder->SetStopPoint(runnerCollider, collide);
}

void CollectiblePlacer::ChangeColor(engine::Color color) {
  auto* r = renderer.get();
  if (!r) return;
  if (Save::SaveSystem::SnowRace() == 1) {
    float h = 0.f, s = 0.f, v = 0.f;
    engine::Color::RGBToHSV(color, h, s, v);
    // Keeps hue and brightness but fixes saturation at 0.15, giving a pale tint: pure red becomes
    // about (1, 0.85, 0.85). The fade starts from white, whatever color_ holds.
    Utility::Lerper::ColorChange(this, r->material(), engine::Color::white(), engine::Color::HSVToRGB(h, 0.15f, v, true),
                                 ColorLerpDuration);
    return;
  }
  // The second material changes at once; only the first one fades.
  if (woodThemeWheel && r->materialCount() > 1) r->materials()[1]->SetColor(color);
  Utility::Lerper::ColorChange(this, r->material(), color_, color, ColorLerpDuration);
}

}  // namespace Kvh::Entity::Collectibles::Placers
