#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace platform {

enum class TaskStatus { Pending, Completed, Canceled, Faulted };

// The result of an asynchronous SDK request (fetch, activate, review flow...).
// Copies share one state. It finishes on a later frame; continuations run on
// the main thread. IsCompleted() is true once it finished, whatever the
// outcome, as the SDKs the game was written for report it.
class Task {
 public:
  Task();  // pending

  TaskStatus Status() const;
  bool IsCompleted() const;  // finished: completed, canceled or faulted
  bool IsCompletedSuccessfully() const;
  bool IsCanceled() const;
  bool IsFaulted() const;
  const std::string& Error() const;      // set when faulted
  const nlohmann::json& Result() const;  // what a completed request answered (may be null)

  // Runs `fn` with this task once it has finished: in the finishing call, or
  // on the next frame when it has already finished. Skipped when `owner` is
  // given and has been freed by then.
  void ContinueWithOnMainThread(std::function<void(const Task&)> fn, const engine::Object* owner = nullptr) const;

  // Producer side (the stand-ins; tests may build tasks too). A task finishes
  // once; later calls are ignored.
  void Complete() const;  // with a null result
  void Complete(nlohmann::json result) const;
  void Cancel() const;
  void Fault(std::string error) const;
  // Runs the continuations while the task stays pending: an SDK that calls
  // back without finishing (a fault to inject, never seen in a healthy run).
  void Abandon() const;

 private:
  struct Continuation {
    std::function<void(const Task&)> fn;
    bool owned = false;
    std::shared_ptr<engine::detail::Life> owner;
  };
  struct State;  // in Task.cpp: it holds a full JSON value
  void Finish(TaskStatus status) const;
  void RunContinuations() const;
  std::shared_ptr<State> state_;
};

}  // namespace platform
