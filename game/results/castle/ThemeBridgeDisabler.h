#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A bridge to the next world of the castle map: it opens (bridge on, glass
// off) once the worlds completed so far reach its index.
class ThemeBridgeDisabler : public engine::Behaviour {
 public:
  // 1 = open from the start, 2 = after the first world, ...
  int index = 1;
  engine::Ref<engine::GameObject> bridge;
  std::vector<engine::Ref<engine::GameObject>> glass;

  // The open world count: min(completed castles / 4 + 1, 15).
  static int OpenWorlds();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnCastleDone(bool);
  void Check();
};
