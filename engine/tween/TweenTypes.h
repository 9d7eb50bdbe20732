#pragma once

namespace engine {

// Easing curves; the shapes come from tweeny.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// How a tween with several loops starts its next loop.
enum class LoopType {
  Restart,      // back to the start value
  Yoyo,         // plays backwards, then forwards again
  Incremental,  // continues from the end value by the same change
};

// How a rotation tween reaches its end angles.
enum class RotateMode {
  Fast,           // shortest way (quaternion slerp); never more than 180 degrees
  FastBeyond360,  // the Euler angles move from their current values to the given ones
};

}  // namespace engine
