#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The castle map's default or new interface, by the A/B group "NewUi_AB".
class UISwitcherAB_CastleMap : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> defaultUi;
  std::vector<engine::Ref<engine::GameObject>> ab1;
  std::vector<engine::Ref<engine::GameObject>> ab2;  // not read

  // defaultUi shows for groups 0 and 5, ab1 for 1 to 4; any other group hides both.
  void UpdateVisual();

 protected:
  void Awake() override { UpdateVisual(); }
};
