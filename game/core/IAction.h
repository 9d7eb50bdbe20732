#pragma once
#include "game/core/ActionType.h"

namespace Kvh::Core {

// One way of moving; implemented by movement components on the runner.
class IAction {
 public:
  virtual ~IAction() = default;
  virtual ActionType Type() const = 0;
  virtual bool Activated() const = 0;
  virtual void StartAction() = 0;
  virtual void CancelAction() = 0;
};

}  // namespace Kvh::Core
