#pragma once
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/RunReset.h"
#include "game/core/RewardType.h"

namespace engine {
class Transform;
}

namespace Kvh::EventChannels {

// Starts the reward fly animation: coins or tickets fly to `target`; the
// arrival callback runs as each arrives, the done callback when it has
// finished. Either callback may be empty.
class RewardAnimationCallEventChannel {
 public:
  using Callback = std::function<void()>;

  static inline engine::Event<UI::RewardType, engine::Transform*, Callback, Callback> OnRequest;

  // Without a listener nothing happens, neither callback is ever called and
  // the answer is false: a caller whose flow goes on in the done callback
  // goes on by itself then.
  static bool RequestReward(UI::RewardType type, engine::Transform* target, Callback onArrive, Callback onDone);
 private:
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.RewardAnimationCallEventChannel", [] { OnRequest.Clear(); }};
};

}  // namespace Kvh::EventChannels
