#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A mesh deformed by bones and blend shapes.
class SkinnedMeshRenderer : public Renderer {
 public:
  std::shared_ptr<Mesh> sharedMesh;
  Ref<Transform> rootBone;
  std::vector<Ref<Transform>> bones;

  // Weights usually run 0..100. An index the mesh does not have is logged
  // and ignored (without a mesh, any index >= 0 is kept).
  void SetBlendShapeWeight(int index, float weight);
  float GetBlendShapeWeight(int index) const;
  const std::vector<float>& blendShapeWeights() const { return weights_; }

 private:
  std::vector<float> weights_;
};

}  // namespace engine
