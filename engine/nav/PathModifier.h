#pragma once
#include "engine/core/Component.h"

namespace engine {

class Path;

// A step that adjusts a path, on the same object as the Seeker: PreProcess
// before the search, Apply after it (smoothing, end-point fixes). A Seeker
// runs its object's enabled modifiers in component order.
class PathModifier : public Component {
 public:
  virtual void PreProcess(Path& /*path*/) {}
  virtual void Apply(Path& path) = 0;
};

}  // namespace engine
