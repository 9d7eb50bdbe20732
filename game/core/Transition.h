#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "game/core/IState.h"

namespace Kvh::Transitions {

// A guarded move to `To`, taken when `Condition` returns true.
class Transition {
 public:
  Transition(std::shared_ptr<States::IState> to, std::function<bool()> condition)
      : to_(std::move(to)), condition_(std::move(condition)) {}

  const std::shared_ptr<States::IState>& To() const { return to_; }
  const std::function<bool()>& Condition() const { return condition_; }

 private:
  std::shared_ptr<States::IState> to_;
  std::function<bool()> condition_;
};

}  // namespace Kvh::Transitions
