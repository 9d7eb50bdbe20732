#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/gameplay/characters/IAITarget.h"

namespace Kvh::Utility {

// What the state-machine brain's states share: the imposed or chased target,
// the catch-up and chase flags and the blocks a chase knocked loose.
class ITargetHolder {
 public:
  using TargetList = std::vector<engine::Ref<Entity::AITargets::IAITarget>>;

  virtual ~ITargetHolder() = default;
  // The chase or imposed target (one entry); no value when none.
  virtual const std::optional<TargetList>& _targets() const = 0;
  virtual void Set_targets(std::optional<TargetList> targets) = 0;
  virtual bool hacked() const = 0;
  virtual void SetHacked(bool v) = 0;
  virtual bool hasFall() const = 0;
  virtual void SetHasFall(bool v) = 0;
  // A chase is wanted; the machine's transitions follow it.
  virtual bool CanChase() const = 0;
  virtual void SetCanChase(bool v) = 0;
  // True when the runner placed a bridge's last step, false when it left a
  // passable's trigger.
  virtual engine::Event<bool>& OnLastPlayerInteraction() = 0;
  // The runner's own fall (true) or recovery (false).
  virtual engine::Event<bool>& OnFall() = 0;
  // Blocks knocked loose by the last successful chase, still to be
  // collected; no value when none.
  virtual const std::optional<TargetList>& grays() const = 0;
  virtual void SetGrays(std::optional<TargetList> v) = 0;
};

// The object that carries a target component; null without one.
inline engine::GameObject* TargetObject(const Entity::AITargets::IAITarget* target) {
  auto* component = dynamic_cast<const engine::Component*>(target);
  return component ? component->gameObject() : nullptr;
}

}  // namespace Kvh::Utility
