/*
 * Wraps a completion callback around a weak pointer, so the stored callback cannot keep its own
 * operation alive.
 */
#include "engine/assets/InstanceHandle.h"

namespace engine {

EventToken InstanceHandle::OnCompleted(std::function<void(InstanceHandle)> fn, const Object* owner) const {
  std::weak_ptr<AddressableOperation> weak = op_;
  return AddCompleted(
      [weak, fn = std::move(fn)] {
        if (auto op = weak.lock()) fn(InstanceHandle(op));
      },
      owner);
}

}  // namespace engine
