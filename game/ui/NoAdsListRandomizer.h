#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// Shuffles the no-ads screen's offers each time it shows; the first offer
// (the first two in ticket mode) stays on top.
class NoAdsListRandomizer : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Transform>> children;

 protected:
  void OnEnable() override;
};
