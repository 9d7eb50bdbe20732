#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Material;
class Renderer;
class Transform;
}  // namespace engine
namespace Kvh::Utility {
class IColorChanger;
}

namespace Kvh::Entity::Environment::LevelEnd {

// A renderer of the end stairs and the material it fades out with.
struct RendererNMaterialInfo {
  engine::Ref<engine::Renderer> renderer;
  std::shared_ptr<engine::Material> targetMaterial;
};

// The first runner onto the end stairs tints them in its colour, fading the
// stairs' own colour out.
class EndPassableColorSetter : public engine::Behaviour {
 public:
  static constexpr float kSeconds = 0.35f;

  engine::Ref<engine::Transform> endPassableRoot;
  std::vector<Utility::IColorChanger*> _colorChangers;
  std::vector<RendererNMaterialInfo> _renderer;
  bool worked = false;

 protected:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Recolour(engine::Color start, engine::Color target);
  engine::Routine Fade(engine::Ref<engine::Renderer> renderer);
};

}  // namespace Kvh::Entity::Environment::LevelEnd
