#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Scrollbar;
}

// The no-ads list's scroll bar: no handle, and the list starts at the top.
class ScrollSizer : public engine::Behaviour {
 public:
  engine::Ref<engine::Scrollbar> sb;

 protected:
  void Awake() override;
  void Start() override;
};
