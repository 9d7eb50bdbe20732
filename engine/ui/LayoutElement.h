#pragma once
#include "engine/core/Component.h"

namespace engine {

// Layout hints for one child of a layout group. Negative sizes mean "not set".
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1.f;
  float minHeight = -1.f;
  float preferredWidth = -1.f;
  float preferredHeight = -1.f;
  float flexibleWidth = -1.f;
  float flexibleHeight = -1.f;
};

}  // namespace engine
