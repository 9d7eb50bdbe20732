/*
 * Builds a map from name to effect once in Awake, then serves lookups and random plays from it.
 * The map holds plain pointers, so the effects must outlive their entries. Without an "Effects"
 * child it stays empty and Get throws for any name.
 */
#include "game/gameplay/characters/EffectController.h"

#include <iterator>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/IEffect.h"

namespace Kvh::Controllers::Playables {

void EffectController::Awake() {
  engine::Transform* parent = transform()->Find("Effects");
  effectParent = parent;
  if (!parent) return;
  const bool snowRace = Save::SaveSystem::SnowRace() == 1;
  for (engine::Transform* child : parent->children()) {
    const std::string& name = child->gameObject()->name();
    auto* effect = child->gameObject()->GetComponent<Entity::Effects::IEffect>();
    // An effect may sit one level lower: the first direct child that has one is used, but it is
    // registered under the outer object's name.
    for (size_t i = 0; !effect && i < child->children().size(); ++i)
      effect = child->children()[i]->gameObject()->GetComponent<Entity::Effects::IEffect>();
    if (effect && !effects.emplace(name, effect).second)
      throw std::runtime_error("Two effects named " + name);
    if (snowRace && name != "Smoke") child->gameObject()->SetActive(false);
  }
}

Entity::Effects::IEffect* EffectController::Get(const std::string& name) const {
  auto it = effects.find(name);
  if (it == effects.end()) throw std::out_of_range("There is not a particle system with " + name + " name");
  return it->second;
}

void EffectController::CallRandomEffect() {
  if (effects.empty()) return;
  auto it = effects.begin();
  // Map iterators only step, so a draw of 2 among three effects walks to the third in name order.
  std::advance(it, engine::Random::Range(0, static_cast<int>(effects.size())));
  it->second->Play();
}

}  // namespace Kvh::Controllers::Playables
