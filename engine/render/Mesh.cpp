/*
 * Builds mesh descriptions from arguments or JSON and finds blend shapes by name. FromJson goes
 * through Create, so it shares the constructor's clamping.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

// A negative count becomes 0, the same rule as in SetSubMeshCount.
Mesh::Mesh(std::string name, int subMeshCount) : subMeshCount_(subMeshCount < 0 ? 0 : subMeshCount) {
  SetName(std::move(name));
}

std::shared_ptr<Mesh> Mesh::Create(std::string name, int subMeshCount) {
  return std::make_shared<Mesh>(std::move(name), subMeshCount);
}

std::shared_ptr<Mesh> Mesh::FromJson(const JsonReader& r) {
  auto m = Create(r.Get<std::string>("name"), r.GetOr("subMeshCount", 1));
  m->vertexCount = r.GetOr("vertexCount", 0);
  m->blendShapeNames = r.GetOr("blendShapes", std::vector<std::string>{});
  // Passing the current value as fallback keeps the member's default when the entry is missing.
  m->boundsCenter = r.GetOr("boundsCenter", m->boundsCenter);
  m->boundsSize = r.GetOr("boundsSize", m->boundsSize);
  return m;
}

int Mesh::GetBlendShapeIndex(const std::string& shape) const {
  // The search is linear and case-sensitive; with duplicate names the first index is returned.
  auto it = std::find(blendShapeNames.begin(), blendShapeNames.end(), shape);
  return it == blendShapeNames.end() ? -1 : static_cast<int>(it - blendShapeNames.begin());
}

}  // namespace engine
