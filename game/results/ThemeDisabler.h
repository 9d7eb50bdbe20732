#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Shows a castle-meta object only in the world of the selected block skin.
class ThemeDisabler : public engine::Behaviour {
 public:
  int acttiveIndex = 0;
  bool isBridge = false;
  bool isTheme = false;
  engine::Ref<engine::GameObject> obj;
  // Block skin indexes in castle order: four castles per world.
  std::vector<int> castleTheme{0, 3, 22, 15, 23, 24, 25, 26, 2, 5, 21, 12, 6, 1, 9, 13};

  // The world (from 1) of a block skin; -1 when the skin has no castle.
  int ThemeOf(int skinIndex) const;
  void Check();

 protected:
  void Start() override;
  void OnDestroy() override;
};
