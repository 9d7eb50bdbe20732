#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Material;
class Renderer;
}  // namespace engine

// The portal to the castles takes the colour of the race's winner.
class PortalColor : public engine::Behaviour {
 public:
  engine::Ref<engine::Renderer> portalRenderer;
  std::shared_ptr<engine::Material> startMaterial;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnWinner(engine::GameObject* winner);
};
