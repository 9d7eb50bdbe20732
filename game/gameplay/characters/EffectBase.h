#pragma once
#include "engine/core/Behaviour.h"
#include "game/gameplay/characters/AnimationStopData.h"
#include "game/gameplay/characters/IEffect.h"

namespace Kvh::Entity::Effects {

// An effect with its stop data: one that can stop itself schedules its own
// Stop once per Play, so two plays close together each end on their own time.
class EffectBase : public engine::Behaviour, public IEffect {
 public:
  explicit EffectBase(DataHolders::AnimationStopData stopData) : _animationStopData(stopData) {}
  const DataHolders::AnimationStopData _animationStopData;

 protected:
  // Called by Play: the self-stop, when the data allows it.
  void ScheduleStop();
};

}  // namespace Kvh::Entity::Effects
