/*
 * Queues the effect's own Stop after Duration, or does nothing when CanStopItself is false.
 */
#include "game/gameplay/characters/EffectBase.h"

namespace Kvh::Entity::Effects {

void EffectBase::ScheduleStop() {
  if (!_animationStopData.CanStopItself) return;
  Invoke("Stop", _animationStopData.Duration, [this] { Stop(); });
}

}  // namespace Kvh::Entity::Effects
