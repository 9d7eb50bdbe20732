/*
 * Plays the review flow in two steps, where the task from the request step must be handed to the
 * launch step. Both return a pending task at once, and a shared helper journals the result and
 * settles the task frames later.
 */
#include "platform/LocalReview.h"

#include <algorithm>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Settings.h"
#include "platform/Journal.h"
#include "platform/Scheduler.h"

namespace platform {
namespace {
constexpr const char* kService = "review";

// Finishes `task` after the set frames: faulted with `error` when `fault`.
void FinishLater(Task task, const char* finished, bool fault, std::string error) {
  const int frames = engine::Settings::GetInt("platform.review.frames", 1, 1, std::numeric_limits<int>::max());
  Scheduler::AfterFrames(frames, [task, finished, fault, error] {
    if (fault) {
      // Journaled before the task settles, so this entry precedes whatever its continuations
      // record.
      Journal::Append(kService, finished, {{"status", "faulted"}, {"error", error}});
      task.Fault(error);
    } else {
      Journal::Append(kService, finished, {{"status", "completed"}});
      task.Complete();
    }
  });
}
}  // namespace

Task LocalReview::RequestReviewFlow() {
  Journal::Append(kService, "request-review-flow");
  Task task;
  // Only the exact text "faulted" fails; other values complete.
  const bool fault = engine::Settings::GetString("platform.review.requestOutcome", "completed") == "faulted";
  FinishLater(task, "review-flow-requested", fault, "review flow unavailable");
  return task;
}

Task LocalReview::LaunchReviewFlow(const Task& request) {
  Journal::Append(kService, "launch-review-flow", {{"validRequest", request.IsCompletedSuccessfully()}});
  Task task;
  // Checked at the call: a request still pending counts as invalid, even if it would succeed
  // later. The launch outcome setting is not read then.
  if (!request.IsCompletedSuccessfully()) {
    FinishLater(task, "review-flow-finished", true, "invalid review request");
    return task;
  }
  const bool fault = engine::Settings::GetString("platform.review.launchOutcome", "completed") == "faulted";
  FinishLater(task, "review-flow-finished", fault, "review flow failed");
  return task;
}

}  // namespace platform
