/*
 * Checks and stores a mesh, and turns it into a Bullet shape on request: a convex hull of the
 * vertices or a tree over the triangles. Setters mark the shape dirty, and CreateShape later
 * builds it from the stored arrays with the scale baked into the points. The range check in
 * SetMesh is what lets the later methods index vertices_ without testing.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"

namespace engine {
namespace {
// Bullet's mesh shape does not own its triangles; this one does.
struct MeshStorage {
  std::unique_ptr<btTriangleMesh> mesh;
};
// MeshStorage is the first base because bases are constructed in order and destroyed in reverse:
// the triangles exist before the tree is built over them and outlive it.
struct OwningMeshShape : MeshStorage, btBvhTriangleMeshShape {
  explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> m)
      : MeshStorage{std::move(m)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};
}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> triangles) {
  const int n = static_cast<int>(vertices.size());
  if (triangles.size() % 3 != 0) {
    Log::Error("MeshCollider " + name() + ": triangle index count is not a multiple of 3");
    // Drops the incomplete last triangle: 8 indices become 6.
    triangles.resize(triangles.size() - triangles.size() % 3);
  }
  for (int i : triangles)
    if (i < 0 || i >= n) {
      Log::Error("MeshCollider " + name() + ": triangle index out of range; mesh ignored");
      // The vertices are still stored, so a convex collider keeps its hull while a concave one
      // gets no shape.
      triangles.clear();
      break;
    }
  vertices_ = std::move(vertices);
  triangles_ = std::move(triangles);
  MarkShapeDirty();
}

void MeshCollider::SetConvex(bool on) {
  if (convex_ == on) return;
  convex_ = on;
  MarkShapeDirty();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
  if (convex_) {
    if (vertices_.empty()) return nullptr;
    auto hull = std::make_unique<btConvexHullShape>();
    // Passing false puts off the bounds update, which recalcLocalAabb then does once for the whole
    // hull.
    for (auto& v : vertices_) hull->addPoint(bt::ToBt(v * scale), false);
    hull->recalcLocalAabb();
    return hull;
  }
  if (triangles_.empty()) return nullptr;
  auto mesh = std::make_unique<btTriangleMesh>();
  for (size_t i = 0; i + 2 < triangles_.size(); i += 3)
    mesh->addTriangle(bt::ToBt(vertices_[static_cast<size_t>(triangles_[i])] * scale),
                      bt::ToBt(vertices_[static_cast<size_t>(triangles_[i + 1])] * scale),
                      bt::ToBt(vertices_[static_cast<size_t>(triangles_[i + 2])] * scale));
  return std::make_unique<OwningMeshShape>(std::move(mesh));
}

void MeshCollider::AppendWorldTriangles(std::vector<glm::vec3>& out) const {
  const Transform& t = *transform();
  for (int i : triangles_) out.push_back(t.TransformPoint(vertices_[static_cast<size_t>(i)]));
}

}  // namespace engine
