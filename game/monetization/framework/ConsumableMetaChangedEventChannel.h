#pragma once
#include "engine/core/Event.h"
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Common::ConsumableMeta {

// The consumable credit changed to this amount.
class ConsumableMetaChangedEventChannel {
 public:
  static inline engine::Event<int> OnConsumableMetaCountChanged;
  static void Invoke(int currentAmount) { OnConsumableMetaCountChanged(currentAmount); }
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ConsumableMetaChangedEventChannel", [] {
    OnConsumableMetaCountChanged.Clear();
  }};
};

}  // namespace MorvestaFramework::Monetization::Common::ConsumableMeta
