#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/JsonReader.h"
#include "engine/core/Object.h"

namespace engine {

// A mesh by reference: the name a front end loads, plus what game code asks
// about it (sub-mesh count, blend shapes, bounds). No vertex data is kept.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name, int subMeshCount = 1);
  static std::shared_ptr<Mesh> Create(std::string name, int subMeshCount = 1);
  // {"name", "subMeshCount", "vertexCount", "blendShapes": [names], "boundsCenter", "boundsSize"}.
  static std::shared_ptr<Mesh> FromJson(const JsonReader& r);

  int subMeshCount() const { return subMeshCount_; }
  void SetSubMeshCount(int n) { subMeshCount_ = n < 0 ? 0 : n; }
  int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
  // -1 when there is no such shape.
  int GetBlendShapeIndex(const std::string& shape) const;

  int vertexCount = 0;
  std::vector<std::string> blendShapeNames;
  glm::vec3 boundsCenter{0.f};
  glm::vec3 boundsSize{1.f};

 private:
  int subMeshCount_;
};

}  // namespace engine
