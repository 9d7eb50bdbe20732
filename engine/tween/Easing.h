#pragma once
#include "engine/tween/TweenTypes.h"

namespace engine {

// Maps a linear position in [0, 1] onto an easing curve. 0 gives 0 and 1
// gives 1; elastic and back curves leave [0, 1] in between.
class Easing {
 public:
  static float Evaluate(Ease ease, float t);
};

}  // namespace engine
