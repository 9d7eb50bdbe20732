#pragma once
#include "game/core/ActionType.h"

namespace Kvh::Core {

class IAction;

// Keeps one action of its object running.
class IActionHandler {
 public:
  virtual ~IActionHandler() = default;
  virtual IAction* CurrentAction() const = 0;
  virtual void SetCurrentAction(IAction* action) = 0;
  virtual void StartAction(IAction* action) = 0;
  virtual void CancelCurrentAction() = 0;
  virtual IAction* GetActionByType(ActionType type) const = 0;
};

}  // namespace Kvh::Core
