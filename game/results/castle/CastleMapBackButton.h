#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// Leads from the castle map back to the theme scene of the saved level.
class CastleMapBackButton : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> loadingCanvas;
  void CastleMapBackHomeButton();
};
