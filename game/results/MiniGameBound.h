#pragma once
#include "engine/core/Behaviour.h"

// One section of the mini game's meter: its coin multiplier, its place in
// the highlighter's arrays and the blocks the skin carries while inside.
class MiniGameBound : public engine::Behaviour {
 public:
  int boundValue = 1;
  int index = 0;
  int additionalCollectableCount = 0;

  int BoundValue() const { return boundValue; }
  int Index() const { return index; }
  int AdditionalCollectableCount() const { return additionalCollectableCount; }
};
