#pragma once
#include <functional>
#include <memory>

#include "engine/assets/AddressableHandle.h"

namespace engine {

// An asynchronous instantiation of a template. Result() reads null until it
// succeeded and once the object has been destroyed.
class InstanceHandle : public AddressableHandle {
 public:
  InstanceHandle() = default;
  explicit InstanceHandle(std::shared_ptr<AddressableOperation> op) : AddressableHandle(std::move(op)) {}

  GameObject* Result() const { return op_ ? op_->instance() : nullptr; }

  EventToken OnCompleted(std::function<void(InstanceHandle)> fn, const Object* owner = nullptr) const;
};

}  // namespace engine
