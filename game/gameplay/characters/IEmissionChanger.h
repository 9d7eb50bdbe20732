#pragma once

namespace Kvh::Entity::Effects {

// An effect whose amount follows a value set from outside.
class IEmissionChanger {
 public:
  virtual ~IEmissionChanger() = default;
  virtual void SetEmission() = 0;
};

}  // namespace Kvh::Entity::Effects
