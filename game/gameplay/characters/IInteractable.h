#pragma once

namespace Kvh::Interactions {

// Where a runner is in the knock cycle; Interactable::InteractionStatus.
enum class InteractionStatus { Normal = 0, FellDown = 1, InBridge = 2 };

// A runner's hit trigger as the other runner parts see it.
class IInteractable {
 public:
  virtual ~IInteractable() = default;
  virtual InteractionStatus _interactionStatus() const = 0;
};

}  // namespace Kvh::Interactions
