#pragma once

namespace Kvh::Actions::Movement {

// Moves one frame toward a direction of type V through a movement component C.
template <class V, class C>
class IMover {
 public:
  virtual ~IMover() = default;
  virtual C* MovementComponent() const = 0;
  virtual void MoveTo(V data) = 0;
};

}  // namespace Kvh::Actions::Movement
