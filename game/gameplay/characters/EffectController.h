#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Entity::Effects {
class IEffect;
}

namespace Kvh::Controllers::Playables {

// Named access to the effects under the object's "Effects" child. So far
// only the registration and the lookup by name that blocks use; the rest
// comes with the animation and effects work.
class EffectController : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> effectParent;
  std::map<std::string, Entity::Effects::IEffect*> effects;

  // The effect of that name; throws std::out_of_range naming it when there is none.
  Entity::Effects::IEffect* Get(const std::string& name) const;

 protected:
  void Awake() override;
};

}  // namespace Kvh::Controllers::Playables
