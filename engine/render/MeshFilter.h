#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  std::shared_ptr<Mesh> mesh() const { return sharedMesh; }
  void SetMesh(std::shared_ptr<Mesh> m) { sharedMesh = std::move(m); }
};

}  // namespace engine
