#pragma once

namespace Kvh::Actions::Movement {

// A mover that reads its own input each frame and moves by it.
class IComplexMover {
 public:
  virtual ~IComplexMover() = default;
  virtual void CalculateMovement() = 0;
};

}  // namespace Kvh::Actions::Movement
