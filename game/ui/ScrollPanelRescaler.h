#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GridLayoutGroup;
class Scrollbar;
}  // namespace engine

// The no-ads list's layout by screen shape: a centred list of small cells on
// tall phones, a full-width list of large cells on wider screens.
class ScrollPanelRescaler : public engine::Behaviour {
 public:
  static constexpr float kTallScreen = 0.7f;

  engine::Ref<engine::GridLayoutGroup> glg;
  engine::Ref<engine::Scrollbar> sb;

  void Layout(float width, float height);

 protected:
  void OnEnable() override;
};
