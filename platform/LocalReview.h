#pragma once
#include "platform/ReviewService.h"

namespace platform {

// The review service run locally. Settings, read when used:
//   platform.review.frames          1; frames until each step finishes
//   platform.review.requestOutcome  "completed" | "faulted"
//   platform.review.launchOutcome   "completed" | "faulted"
class LocalReview final : public ReviewService {
 public:
  Task RequestReviewFlow() override;
  Task LaunchReviewFlow(const Task& request) override;
};

}  // namespace platform
