/*
 * Forwards a reward request to the listeners of OnRequest and tells the caller whether there were
 * any.
 */
#include "game/core/RewardAnimationCallEventChannel.h"

namespace Kvh::EventChannels {

bool RewardAnimationCallEventChannel::RequestReward(UI::RewardType type, engine::Transform* target,
                                                    Callback onArrive, Callback onDone) {
  // Checked before the callbacks are moved on, so false means they were handed to nobody.
  if (!OnRequest.HasSubscribers()) return false;
  OnRequest(type, target, std::move(onArrive), std::move(onDone));
  return true;
}

}  // namespace Kvh::EventChannels
