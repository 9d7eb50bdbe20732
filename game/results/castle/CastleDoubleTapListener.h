#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

// Two quick taps during a castle fill: the castle fills faster and the
// camera spins faster. The second touch may be held as long as it started
// within `maxTapTime` of the first tap's end.
class CastleDoubleTapListener : public engine::Behaviour {
 public:
  static inline engine::Event<> onDoubleTap;

  int tapCount = 0;
  // Seconds the second tap may come after the first.
  float maxTapTime = 0.3f;
  // The time by which the second tap must come.
  float newTime = 0.f;

 protected:
  void Start() override;
  void Update() override;

 private:
  static inline const engine::RunReset reset_{"game.CastleDoubleTapListener", [] { onDoubleTap.Clear(); }};
};
