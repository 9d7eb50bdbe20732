#pragma once
#include <memory>

#include "engine/core/Event.h"

namespace engine {

// An operation that finishes on a later frame (scene loads, asset loads, web
// requests). Completion is always delivered on the main thread.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.f : progress_; }
  void SetProgress(float p) { progress_ = p; }
  // Marks the operation done and raises `completed` once.
  void Complete() {
    if (done_) return;
    done_ = true;
    completed(*this);
  }
  Event<AsyncOperation&> completed;

 private:
  bool done_ = false;
  float progress_ = 0;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
