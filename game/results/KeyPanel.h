#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The key counter of the start, game and end screens: one icon per key held.
class KeyPanel : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> keys;
  int currentKeyIndex = 0;

  // Reads "KeyCount" and shows that many icons; none is hidden here.
  void UnlockKeys();
  // Where a taken key flies: the first icon.
  engine::Transform* GetTargetKeyTransform() const;

 protected:
  void Awake() override;
};
