#pragma once
#include <functional>
#include <memory>

#include "engine/assets/AddressableHandle.h"

namespace engine {

// A load of one asset of type T. Result() is shared: the asset stays alive
// while anyone holds it, even after the handle is released.
template <class T>
class AssetHandle : public AddressableHandle {
 public:
  AssetHandle() = default;
  explicit AssetHandle(std::shared_ptr<AddressableOperation> op) : AddressableHandle(std::move(op)) {}

  // Null until it succeeded, and after a release.
  std::shared_ptr<T> Result() const {
    if (!op_ || op_->status() != AsyncStatus::Succeeded) return nullptr;
    return std::static_pointer_cast<T>(op_->asset());
  }

  EventToken OnCompleted(std::function<void(AssetHandle<T>)> fn, const Object* owner = nullptr) const {
    std::weak_ptr<AddressableOperation> weak = op_;
    return AddCompleted(
        [weak, fn = std::move(fn)] {
          if (auto op = weak.lock()) fn(AssetHandle<T>(op));
        },
        owner);
  }
};

}  // namespace engine
