#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/results/castle/CastleSpawnDataSO.h"

// The one-time check of an installation's first run with castles: recounts
// the completed castles and selects a block skin whose castle is unfinished.
class CastleComplateChacker : public engine::Behaviour {
 public:
  static constexpr const char* kFirstPlayKey = "FirstPlayTheme";

  // Raised once the recount is done.
  static inline engine::Event<> FirtOpenTheme;

  std::shared_ptr<CastleSpawnDataSO> data;

 protected:
  void Start() override;

 private:
  static inline const engine::RunReset reset_{"game.CastleComplateChacker", [] { FirtOpenTheme.Clear(); }};
};
