#pragma once

namespace Kvh::Actions::Movement {

// A mover driven by the player's input, which others may switch off.
class IInputReceiver {
 public:
  virtual ~IInputReceiver() = default;
  virtual bool canUseInputs() const = 0;
  virtual void SetCanUseInputs(bool on) = 0;
};

}  // namespace Kvh::Actions::Movement
