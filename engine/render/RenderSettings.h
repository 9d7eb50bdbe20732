#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/render/Material.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

// Scene-wide drawing settings: fog, sky and ambient light. Reset to the
// defaults when the engine shuts down.
class RenderSettings {
 public:
  static bool fog();
  static void SetFog(bool on);
  static FogMode fogMode();
  static void SetFogMode(FogMode m);
  static Color fogColor();
  static void SetFogColor(Color c);
  static float fogDensity();
  static void SetFogDensity(float d);
  static float fogStartDistance();
  static void SetFogStartDistance(float d);
  static float fogEndDistance();
  static void SetFogEndDistance(float d);
  static std::shared_ptr<Material> skybox();
  static void SetSkybox(std::shared_ptr<Material> m);
  static Color ambientLight();
  static void SetAmbientLight(Color c);

  static void Reset();
};

}  // namespace engine
