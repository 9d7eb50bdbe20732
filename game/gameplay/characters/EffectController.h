#pragma once
#include <map>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Kvh::Entity::Effects {
class IEffect;
}

namespace Kvh::Controllers::Playables {

// Named access to the effects under the object's "Effects" child, each
// registered under its object's name. In the snow race only "Smoke" stays
// switched on; the others stay registered.
class EffectController : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> effectParent;
  std::map<std::string, Entity::Effects::IEffect*> effects;

  // The effect of that name; throws std::out_of_range naming it when there is none.
  Entity::Effects::IEffect* Get(const std::string& name) const;
  Entity::Effects::IEffect* operator[](const std::string& name) const { return Get(name); }
  // Plays one registered effect, drawn uniformly; nothing when none is registered.
  void CallRandomEffect();

 protected:
  void Awake() override;
};

}  // namespace Kvh::Controllers::Playables
