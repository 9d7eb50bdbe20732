#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

// Shows the title of the bonus kind being played: the boss title or the
// bonus title. An ordinary level leaves both as they are.
class BonusNameTypeChanger : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> bossTitle;
  engine::Ref<engine::GameObject> normalTitle;

 protected:
  void Awake() override;
};
