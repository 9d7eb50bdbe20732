#pragma once
#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades and switches off input for a UI subtree. Groups multiply down the
// hierarchy until one with ignoreParentGroups.
class CanvasGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Combined over the enabled groups from `g` up.
  static float GroupAlpha(const GameObject* g);
  static bool GroupAllowsInteraction(const GameObject* g);
  static bool GroupBlocksRaycasts(const GameObject* g);
};

}  // namespace engine
