#pragma once
#include "platform/Task.h"

namespace platform {

// The in-app review service: ask for the review flow, then launch it with
// the finished request. Both finish on later frames.
class ReviewService {
 public:
  virtual ~ReviewService() = default;

  virtual Task RequestReviewFlow() = 0;
  // `request` is the completed task of RequestReviewFlow; anything else faults.
  virtual Task LaunchReviewFlow(const Task& request) = 0;
};

}  // namespace platform
