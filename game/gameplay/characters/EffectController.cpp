#include "game/gameplay/characters/EffectController.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/gameplay/characters/IEffect.h"

namespace Kvh::Controllers::Playables {

void EffectController::Awake() {
  engine::Transform* parent = transform()->Find("Effects");
  effectParent = parent;
  if (!parent) return;
  for (engine::Transform* child : parent->children()) {
    auto* effect = child->gameObject()->GetComponent<Entity::Effects::IEffect>();
    for (size_t i = 0; !effect && i < child->children().size(); ++i)
      effect = child->children()[i]->gameObject()->GetComponent<Entity::Effects::IEffect>();
    if (!effect) continue;
    if (!effects.emplace(child->gameObject()->name(), effect).second)
      throw std::runtime_error("Two effects named " + child->gameObject()->name());
  }
}

Entity::Effects::IEffect* EffectController::Get(const std::string& name) const {
  auto it = effects.find(name);
  if (it == effects.end()) throw std::out_of_range("There is not a particle system with " + name + " name");
  return it->second;
}

}  // namespace Kvh::Controllers::Playables
