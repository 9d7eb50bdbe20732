#pragma once

namespace Kvh::Entity::Passables {

class IPassable;

// A trigger volume of a passable.
class IPassableTrigger {
 public:
  virtual ~IPassableTrigger() = default;
  virtual IPassable* Passable() const = 0;
};

}  // namespace Kvh::Entity::Passables
