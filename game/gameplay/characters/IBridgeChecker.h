#pragma once
#include "engine/core/Event.h"

namespace engine {
class Component;
}
namespace Kvh::Entity::Collectibles::Placers {
class CollectiblePlacer;
}

namespace Kvh::Utility {

// Whether a runner is on a bridge, with an event at every change: the new
// state and the component that caused it (may be null).
class IBridgeChecker {
 public:
  virtual ~IBridgeChecker() = default;
  virtual bool InBridge() const = 0;
  // The last step whose trigger the runner entered or left; null for a
  // tracker that never sees steps.
  virtual Entity::Collectibles::Placers::CollectiblePlacer* LastPlacer() const { return nullptr; }
  virtual engine::Event<bool, engine::Component*>& OnBridgeStatusChange() = 0;
};

}  // namespace Kvh::Utility
