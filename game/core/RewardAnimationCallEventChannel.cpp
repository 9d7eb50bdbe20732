#include "game/core/RewardAnimationCallEventChannel.h"

namespace Kvh::EventChannels {

void RewardAnimationCallEventChannel::RequestReward(UI::RewardType type, engine::Transform* target,
                                                    Callback onArrive, Callback onDone) {
  if (!OnRequest.HasSubscribers()) return;
  OnRequest(type, target, std::move(onArrive), std::move(onDone));
}

}  // namespace Kvh::EventChannels
