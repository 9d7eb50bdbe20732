/*
 * Gives callers completion callbacks that work both before and after a load has finished. A
 * callback added early goes into the operation's event; a late one is posted to run afterwards,
 * with a shared flag in late_ that can still cancel it.
 */
#include "engine/assets/AddressableHandle.h"

#include "engine/core/Application.h"

namespace engine {

const std::string& AddressableHandle::Key() const {
  static const std::string kNone;
  return op_ ? op_->key() : kNone;
}

EventToken AddressableHandle::AddCompleted(std::function<void()> fn, const Object* owner) const {
  if (!op_ || op_->released()) return {};
  if (!op_->isDone()) {
    // Weak: the operation holds its own event, so a strong capture would be a cycle.
    return op_->completed.Add(owner, [fn = std::move(fn)](AsyncOperation&) { fn(); });
  }
  EventToken token{detail::NextEventToken()};
  auto live = std::make_shared<bool>(true);
  op_->late_[token.id] = live;
  std::weak_ptr<AddressableOperation> weak = op_;
  // The closure shares the flag, so erasing the late_ entry alone would not stop it;
  // RemoveCompleted and Release set the flag to false first.
  Application::Post(
      [weak, live, token, fn = std::move(fn)] {
        auto op = weak.lock();
        if (!op || !*live || op->released()) return;
        op->late_.erase(token.id);
        fn();
      },
      1, owner);
  return token;
}

void AddressableHandle::RemoveCompleted(EventToken token) const {
  if (!op_ || !token) return;
  op_->completed.Remove(token);
  if (auto it = op_->late_.find(token.id); it != op_->late_.end()) {
    *it->second = false;
    op_->late_.erase(it);
  }
}

}  // namespace engine
