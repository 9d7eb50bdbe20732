#pragma once
#include <map>
#include <tuple>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/render/Gradient.h"
#include "engine/frontend/FrameStats.h"
#include "engine/frontend/MeshLibrary.h"
#include "engine/frontend/ShaderProgram.h"

namespace engine {
class Camera;
class Mesh;
class Renderer;
}  // namespace engine

namespace engine::frontend {

class TextureCache;

// Draws the world as the render state holds it: every camera's view of the
// visible renderers, lit by one directional light with the render settings'
// ambient light and fog over their sky colour. Renderers of the same shape
// and texture go in one instanced draw; particles, trails, lines and world
// sprites go in one more. There is no shadow map: on a software renderer it
// would cost more than the whole frame.
class SceneDraw {
 public:
  explicit SceneDraw(TextureCache& textures);
  ~SceneDraw();
  SceneDraw(const SceneDraw&) = delete;
  SceneDraw& operator=(const SceneDraw&) = delete;

  // Into the bound framebuffer of this size (pixels).
  void Draw(int width, int height, FrameStats& stats);

  // Direction towards the light (the engine has no light components).
  static inline const glm::vec3 kToLight = glm::normalize(glm::vec3(-0.35f, 0.85f, -0.4f));
  // The colour behind everything: the sky material's tint, else the camera's.
  static Color SkyColour(const Camera* camera);
  // What a renderer is tinted with: its first material's colour, or the
  // property block's "_BaseColor" when it has one.
  static Color TintOf(const Renderer& r);

 private:
  struct EffectVertex {
    glm::vec3 position;
    glm::vec4 color;
  };
  using GroupKey = std::tuple<int, unsigned, bool>;  // shape, texture, transparent

  void DrawCamera(const Camera& camera, int width, int height, FrameStats& stats);
  void CollectMeshes(int cullingMask);
  void AddMesh(const Renderer& r, const Mesh& mesh);
  void CollectEffects(int cullingMask, const glm::mat4& view, glm::vec3 eye);
  void AddRibbon(const std::vector<glm::vec3>& points, float startWidth, float endWidth, bool newestFirst,
                 const Gradient& gradient, Color tint, glm::vec3 eye);
  void AddQuad(const glm::vec3 corners[4], glm::vec4 color);

  TextureCache& textures_;
  MeshLibrary meshes_;
  ShaderProgram lit_;
  ShaderProgram unlit_;
  unsigned effectVao_ = 0;
  unsigned effectVbo_ = 0;
  std::map<GroupKey, std::vector<MeshLibrary::Instance>> groups_;
  std::vector<EffectVertex> effects_;
};

}  // namespace engine::frontend
