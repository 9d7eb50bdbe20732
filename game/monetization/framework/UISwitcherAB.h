#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Keeps the interface variant of the saved group and destroys the others.
// Groups 3 and 4 share variant 1's objects, group 5 variant 0's.
class UISwitcherAB : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> allUi;

  // Whether element j stays for group g.
  static bool Keeps(int j, int g);

 protected:
  void Awake() override;
};
