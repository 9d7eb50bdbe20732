#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/AddressableOperation.h"
#include "engine/core/Event.h"

namespace engine {

// The untyped part of a load handle. Copies share the operation. A default
// handle, or one whose load was released, is not valid.
class AddressableHandle {
 public:
  AddressableHandle() = default;
  explicit AddressableHandle(std::shared_ptr<AddressableOperation> op) : op_(std::move(op)) {}

  bool IsValid() const { return op_ && !op_->released(); }
  bool IsDone() const { return op_ && op_->isDone(); }
  AsyncStatus Status() const { return op_ ? op_->status() : AsyncStatus::None; }
  std::string Error() const { return op_ ? op_->error() : std::string(); }
  float PercentComplete() const { return op_ ? op_->progress() : 0.f; }
  const std::string& Key() const;
  // For engine::WaitFor in routines.
  const std::shared_ptr<AddressableOperation>& operation() const { return op_; }

  // Removes a completion callback added through a typed handle.
  void RemoveCompleted(EventToken token) const;

 protected:
  // Runs `fn` when the load finishes, on the main thread; on the next frame
  // if it has finished already. With an owner, it is skipped once the owner
  // has been freed.
  EventToken AddCompleted(std::function<void()> fn, const Object* owner) const;

  std::shared_ptr<AddressableOperation> op_;
};

}  // namespace engine
