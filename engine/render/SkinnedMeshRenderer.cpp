/*
 * Stores blend shape weights in a list that grows on demand; an index beyond it reads as 0.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Log.h"

namespace engine {

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  const bool outside = index < 0 || (sharedMesh && index >= sharedMesh->blendShapeCount());
  if (outside) {
    Log::Error("SkinnedMeshRenderer " + name() + ": blend shape index " + std::to_string(index) + " out of range");
    return;
  }
  // Setting index 3 on an empty list makes four entries, the first three 0, so the list can be
  // shorter than the mesh's shape count.
  if (index >= static_cast<int>(weights_.size())) weights_.resize(static_cast<size_t>(index) + 1, 0.f);
  weights_[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  if (index < 0 || index >= static_cast<int>(weights_.size())) return 0.f;
  return weights_[static_cast<size_t>(index)];
}

}  // namespace engine
