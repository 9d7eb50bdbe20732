#pragma once

namespace Kvh::Entity::Effects {

// A visual effect a runner part can start and stop by name.
class IEffect {
 public:
  virtual ~IEffect() = default;
  virtual void Play() = 0;
  virtual void Stop() = 0;
};

}  // namespace Kvh::Entity::Effects
