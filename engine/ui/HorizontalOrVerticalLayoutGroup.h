#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lays children out in a row or a column. Without childControl the group
// keeps the children's sizes; with it, it sets them (to the preferred size,
// or stretched when childForceExpand is also set).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.f;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;
  bool reverseArrangement = false;

  void SetLayout() override;
  glm::vec2 preferredSize() const override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
};

}  // namespace engine
