#pragma once
#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine::frontend {

// Shapes a mesh name stands for. Meshes carry a name and bounds only, so the
// named primitives get their own geometry and every other mesh is drawn as
// a box of its bounds.
enum class PrimitiveKind { Box, Cube, Sphere, Capsule, Cylinder, Plane, Quad };

struct MeshVertex {
  glm::vec3 position;
  glm::vec3 normal;
  glm::vec2 uv;
};

// Vertices and counter-clockwise (outward-facing) triangles.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
};

// One vertex array per shape, shared by every renderer that draws it. The
// arrays read per-instance model matrices and colours from one shared
// instance buffer, refilled before each instanced draw.
class MeshLibrary {
 public:
  // Attribute slots: 0 position, 1 normal, 2 uv, 3-6 model matrix, 7 colour.
  struct Instance {
    float model[16];
    float color[4];
  };
  struct Gpu {
    unsigned vao = 0;
    unsigned vbo = 0;
    unsigned ebo = 0;
    int indexCount = 0;
  };

  // "Cube", "sphere", … (any case); anything else is a Box.
  static PrimitiveKind KindOf(std::string_view meshName);
  // Natural sizes: cube, box and quad 1; sphere diameter 1; capsule and
  // cylinder 1 wide and 2 high; plane 10 × 10 facing up; the quad faces -z.
  static MeshData Build(PrimitiveKind kind);

  MeshLibrary();
  ~MeshLibrary();
  MeshLibrary(const MeshLibrary&) = delete;
  MeshLibrary& operator=(const MeshLibrary&) = delete;

  const Gpu& Get(PrimitiveKind kind);
  // Uploads the instances and draws them in one call.
  void DrawInstanced(PrimitiveKind kind, const std::vector<Instance>& instances);

 private:
  std::array<Gpu, 7> meshes_{};
  unsigned instanceBuffer_ = 0;
};

}  // namespace engine::frontend
