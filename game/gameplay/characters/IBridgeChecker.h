#pragma once
#include "engine/core/Event.h"

namespace engine {
class Component;
}

namespace Kvh::Utility {

// Whether a runner is on a bridge, with an event at every change: the new
// state and the component that caused it (may be null).
class IBridgeChecker {
 public:
  virtual ~IBridgeChecker() = default;
  virtual bool InBridge() const = 0;
  virtual engine::Event<bool, engine::Component*>& OnBridgeStatusChange() = 0;
};

}  // namespace Kvh::Utility
