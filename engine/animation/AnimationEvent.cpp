#include "engine/animation/AnimationEvent.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace engine {

bool AnimationEvent::SendTo(GameObject& target) const {
  Ref<GameObject> alive(&target);
  std::vector<Ref<Behaviour>> receivers;
  for (auto& c : target.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) receivers.emplace_back(b);
  bool handled = false;
  // A handler may destroy its object or others on it; skip what is gone.
  for (auto& r : receivers) {
    if (!alive) break;
    if (Behaviour* b = r.get(); b && b->isActiveAndEnabled()) handled = b->HandleMessage(functionName, stringParameter) || handled;
  }
  return handled;
}

}  // namespace engine
