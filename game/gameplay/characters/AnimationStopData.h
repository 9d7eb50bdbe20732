#pragma once

namespace Kvh::DataHolders {

// Whether an effect ends by itself, and how long after it was played.
struct AnimationStopData {
  AnimationStopData(bool canStopItself, float duration) : CanStopItself(canStopItself), Duration(duration) {}
  const bool CanStopItself;
  const float Duration;
};

}  // namespace Kvh::DataHolders
