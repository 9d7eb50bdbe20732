#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Renderer;
}  // namespace engine

enum class MaterialType { A, B, C, Ball };

// Dresses a stage part (or a snowball) of a themed snow race in the rolling
// theme's material; stage parts also get their snow trail camera aimed at
// the material's splat map.
class SnowThemeAb : public engine::Behaviour {
 public:
  static constexpr float kDelaySeconds = 0.1f;
  static constexpr const char* kSplatMap = "_SplatMap";

  engine::Ref<engine::Renderer> meshRenderer;
  engine::Ref<engine::Camera> camera;
  MaterialType type = MaterialType::A;
  int typeIndex = 0;

  // A snow race in a rolling variant (1 or 3): the level takes its theme.
  static bool ThemedRace();

 protected:
  void Start() override;

 private:
  engine::Routine Dress();
};
