#pragma once
#include "engine/core/RunReset.h"

namespace MorvestaFramework::Monetization::Common::ConsumableMeta {

// Credit that can pay for a rewarded action instead of a video, stored as
// "ConsumableMetaCount". It pays only while InUsage is on; nothing in the
// game switches it on.
class ConsumableMetaSave {
 public:
  static constexpr const char* kKey = "ConsumableMetaCount";
  static inline int Amount = -1;  // -1: not loaded yet

  static bool InUsage() { return inUsage_; }
  static void SetInUsage(bool v) { inUsage_ = v; }

  static int GetAmount();
  static void AddAmount(int amount);
  static void RemoveAmount(int amount);
  static void SetAmount(int amount);
  static void Save();
  // Whether the credit can pay `amount` now: in usage and enough of it.
  static bool IsUsable(int amount);

 private:
  static void Load();
  static inline bool inUsage_ = false;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ConsumableMetaSave", [] {
    Amount = -1;
    inUsage_ = false;
  }};
};

}  // namespace MorvestaFramework::Monetization::Common::ConsumableMeta
