/*
 * Moves rotations, positions and colours to a target over time. Each public method captures its
 * start value and starts the shared Run routine on the behaviour passed in, and Advance supplies
 * the progress from frame to frame.
 */
#include "game/core/Lerper.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "engine/render/Material.h"

namespace Kvh::Utility {
namespace {

// One routine shape for every interpolation: `apply(t)` sets the value at
// progress t, `finish()` sets the exact target.
template <class Apply, class Finish>
engine::Routine Run(float duration, Apply apply, Finish finish) {
  float percent = 0.f;
  bool resumed = false;
  while (true) {
    // With duration 1 and frames of 0.4 s, apply gets 0, 0.4 and 0.8; at 1.2 finish sets the exact
    // target instead, so no overshoot shows.
    if (resumed && percent >= 1.f) {
      finish();
      co_return;
    }
    apply(percent);
    percent = Lerper::Advance(percent, engine::Time::deltaTime(), duration);
    resumed = true;
    co_await engine::NextFrame();
  }
}

}  // namespace

float Lerper::Advance(float percent, float dt, float duration) {
  // A zero, negative or NaN duration completes at once: Run applies the start value, then finishes
  // on the next frame.
  if (!(duration > 0.f)) return 1.f;
  return percent + dt / duration;
}

void Lerper::LocalRotationLerp(engine::Behaviour* toLerp, glm::quat targetLocalRot, float duration) {
  if (!toLerp) return;
  engine::Transform* t = toLerp->transform();
  const glm::quat start = t->localRotation();
  toLerp->StartRoutine(Run(
      duration, [=](float p) { t->SetLocalRotation(engine::QuatLerp(start, targetLocalRot, p)); },
      [=] { t->SetLocalRotation(targetLocalRot); }));
}

void Lerper::WorldRotationLerp(engine::Behaviour* toLerp, glm::quat target, float duration) {
  if (!toLerp) return;
  engine::Transform* t = toLerp->transform();
  const glm::quat start = t->rotation();
  toLerp->StartRoutine(Run(
      duration, [=](float p) { t->SetRotation(engine::QuatLerp(start, target, p)); },
      [=] { t->SetRotation(target); }));
}

void Lerper::LocalPositionLerp(engine::Behaviour* toLerp, engine::Transform* parent, float duration) {
  if (!toLerp) return;
  engine::Transform* t = toLerp->transform();
  t->SetParent(parent, true);
  // Read after SetParent, because the local position is now relative to the new parent, whose
  // origin is the target.
  const glm::vec3 start = t->localPosition();
  toLerp->StartRoutine(Run(
      duration, [=](float p) { t->SetLocalPosition(engine::Lerp(start, glm::vec3(0.f), p)); },
      [=] { t->SetLocalPosition(glm::vec3(0.f)); }));
}

void Lerper::ColorChange(engine::Behaviour* toLerp, std::shared_ptr<engine::Material> mat, engine::Color a,
                         engine::Color b, float duration) {
  if (!toLerp || !mat || !toLerp->isActiveAndEnabled()) return;
  // The lambdas hold the shared pointer by value, which keeps the material alive while the routine
  // exists.
  toLerp->StartRoutine(Run(
      duration, [=](float p) { mat->SetColor(engine::Material::kBaseColor, engine::Color::Lerp(a, b, p)); },
      [=] { mat->SetColor(engine::Material::kBaseColor, b); }));
}

}  // namespace Kvh::Utility
