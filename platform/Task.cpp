/*
 * Implements a one-shot result whose copies point at one State, so finishing any copy finishes
 * them all. Complete and Fault store their payload first, then Finish sets the status and runs the
 * waiting continuations, which can thus read both. A continuation added after that goes through
 * the Scheduler instead.
 */
#include "platform/Task.h"

#include <nlohmann/json.hpp>

#include "platform/Scheduler.h"
#include "platform/Support.h"

namespace platform {

struct Task::State {
  TaskStatus status = TaskStatus::Pending;
  std::string error;
  nlohmann::json result;
  std::vector<Continuation> continuations;
};

Task::Task() : state_(std::make_shared<State>()) {}

TaskStatus Task::Status() const { return state_->status; }
bool Task::IsCompleted() const { return state_->status != TaskStatus::Pending; }
bool Task::IsCompletedSuccessfully() const { return state_->status == TaskStatus::Completed; }
bool Task::IsCanceled() const { return state_->status == TaskStatus::Canceled; }
bool Task::IsFaulted() const { return state_->status == TaskStatus::Faulted; }
const std::string& Task::Error() const { return state_->error; }
const nlohmann::json& Task::Result() const { return state_->result; }

void Task::ContinueWithOnMainThread(std::function<void(const Task&)> fn, const engine::Object* owner) const {
  Continuation c{std::move(fn), owner != nullptr, owner ? owner->life() : nullptr};
  if (!IsCompleted()) {
    state_->continuations.push_back(std::move(c));
    return;
  }
  // The captured copy keeps the shared State alive until the next frame, even if the caller drops
  // its task.
  Task self = *this;
  Scheduler::AfterFrames(1, [self, c] {
    // Checked when the callback runs, not when it is added, because the owner may be freed in
    // between.
    if (c.owned && !(c.owner && c.owner->object)) return;
    detail::CallSafely("task continuation", [&] { c.fn(self); });
  });
}

void Task::Complete() const { Complete(nullptr); }

void Task::Complete(nlohmann::json result) const {
  if (IsCompleted()) return;
  state_->result = std::move(result);
  Finish(TaskStatus::Completed);
}

void Task::Cancel() const {
  if (!IsCompleted()) Finish(TaskStatus::Canceled);
}

void Task::Fault(std::string error) const {
  if (IsCompleted()) return;
  state_->error = std::move(error);
  Finish(TaskStatus::Faulted);
}

void Task::Abandon() const {
  // The status stays Pending, so a later Complete still counts, but the continuations run here
  // have left the list and won't run again.
  if (!IsCompleted()) RunContinuations();
}

void Task::Finish(TaskStatus status) const {
  state_->status = status;
  RunContinuations();
}

void Task::RunContinuations() const {
  // Taking the list out first lets a continuation add another to a still pending task without
  // disturbing this loop.
  auto list = std::move(state_->continuations);
  state_->continuations.clear();
  for (auto& c : list) {
    if (c.owned && !(c.owner && c.owner->object)) continue;
    detail::CallSafely("task continuation", [&] { c.fn(*this); });
  }
}

}  // namespace platform
