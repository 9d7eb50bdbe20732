#pragma once
#include <memory>

#include "engine/core/Behaviour.h"

namespace engine {
class Sprite;
}

// The image of its object in the old or the new interface.
class ABImageChanger : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Sprite> oldSprite, newSprite;

 protected:
  void Awake() override;
};
