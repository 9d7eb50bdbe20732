#pragma once
#include "engine/core/Component.h"

namespace engine {

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its rect to the layout group or text on the same object.
class ContentSizeFitter : public Component {
 public:
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  void SetLayout();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};

}  // namespace engine
