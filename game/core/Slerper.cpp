/*
 * Starts a routine on the given behaviour that moves its transform along an arc in local space,
 * one step per frame. The start point is read when the routine first runs.
 */
#include "game/core/Slerper.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/VectorMath.h"
#include "game/core/Lerper.h"

namespace Kvh::Utility {
namespace {

engine::Routine Arc(engine::Transform* t, glm::vec3 e, float duration, glm::vec3 dir, bool quadrartic) {
  const glm::vec3 s = t->localPosition();
  // From (0,0,0) to (4,0,0) with dir (0,-1,0) the centre is (2,-1,0), so the path bows upwards,
  // opposite to dir.
  const glm::vec3 c = dir + (e - s) * 0.5f;
  const glm::vec3 rs = s - c;
  const glm::vec3 re = e - c;
  float percent = 0.f;
  bool resumed = false;
  while (true) {
    if (resumed && percent >= 1.f) {
      // Writes the exact target, free of the rounding left by Slerp.
      t->SetLocalPosition(e);
      co_return;
    }
    // Halfway through, 0.5 becomes 0.0625.
    float k = quadrartic ? percent * percent * percent * percent : percent;
    t->SetLocalPosition(engine::Slerp(rs, re, engine::Mathf::Clamp01(k)) + c);
    percent = Lerper::Advance(percent, engine::Time::deltaTime(), duration);
    resumed = true;
    co_await engine::NextFrame();
  }
}

}  // namespace

void Slerper::LocalSlerp(engine::Behaviour* toSlerp, glm::vec3 targetLocalPos, float duration, glm::vec3 dir,
                         bool quadrartic) {
  if (!toSlerp) return;
  toSlerp->StartRoutine(Arc(toSlerp->transform(), targetLocalPos, duration, dir, quadrartic));
}

}  // namespace Kvh::Utility
