#pragma once

namespace Kvh::Entity::Collectibles::Collectors {

// A runner's block stack as the other runner parts see it. The stack itself
// (pick-up, release, throws, extra blocks) implements and extends this.
class ICharacterCollectibleHandler {
 public:
  virtual ~ICharacterCollectibleHandler() = default;
  // Blocks carried now.
  virtual int ballCount() const = 0;
};

}  // namespace Kvh::Entity::Collectibles::Collectors
