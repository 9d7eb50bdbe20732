/*
 * Builds the scene objects that arenas are put together from. Slab, Wall and Ramp each start from
 * Node, then set a layer and add a collider through Box; Slab and Ramp also get a mesh. Their
 * origins differ: the top face for a slab, the foot for a wall, the middle of the upper surface
 * for a ramp.
 */
#include "content/arenas/ArenaGeometry.h"

#include <cmath>

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace content::arenas::geometry {

engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec3 local, glm::quat rotation) {
  auto* g = engine::GameObject::Create(name, parent);
  g->transform()->SetLocalPosition(local);
  g->transform()->SetLocalRotation(rotation);
  return g;
}

engine::BoxCollider* Box(engine::GameObject* g, glm::vec3 center, glm::vec3 size, bool trigger) {
  auto* b = g->AddComponent<engine::BoxCollider>();
  b->SetCenter(center);
  b->SetSize(size);
  b->SetIsTrigger(trigger);
  return b;
}

engine::MeshRenderer* Mesh(engine::GameObject* g, const std::string& mesh) {
  g->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create(mesh));
  return g->AddComponent<engine::MeshRenderer>();
}

engine::GameObject* Slab(const std::string& name, engine::Transform* parent, glm::vec3 top, glm::vec3 size,
                         const std::string& mesh) {
  auto* g = Node(name, parent, top);
  g->layer = kGroundLayer;
  // Lowered by half its height so the origin lies on the top face: a slab 1 high fills y -1 to 0,
  // and children at y 0 stand on it.
  Box(g, {0.f, -size.y * 0.5f, 0.f}, size);
  Mesh(g, mesh);
  return g;
}

engine::GameObject* Wall(const std::string& name, engine::Transform* parent, glm::vec3 base, glm::vec3 size) {
  auto* g = Node(name, parent, base);
  g->layer = kObstacleLayer;
  // Raised by half its height, so a wall 1.2 high fills y 0 to 1.2 above its base.
  Box(g, {0.f, size.y * 0.5f, 0.f}, size);
  return g;
}

engine::GameObject* Ramp(const std::string& name, engine::Transform* parent, glm::vec3 from, glm::vec3 to,
                         float width) {
  // For a climb of 3 over a run of 4 along +z, the length is 5, the pitch about -36.9 degrees and
  // the yaw 0. The pitch is negative because a positive turn about x tips +z downward.
  const glm::vec3 d = to - from;
  const float run = std::sqrt(d.x * d.x + d.z * d.z);
  const float length = glm::length(d);
  // Pitched up by the climb, turned to the run's heading.
  const float pitch = -glm::degrees(std::atan2(d.y, run));
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  auto* g = Node(name, parent, (from + to) * 0.5f, engine::Euler(pitch, yaw, 0.f));
  g->layer = kGroundLayer;
  // The box hangs half of this below the node, which keeps the line between the two end points on
  // its upper face.
  constexpr float kThickness = 0.4f;
  // Reaches a little onto both floors so nothing catches at the joints.
  Box(g, {0.f, -kThickness * 0.5f, 0.f}, {width, kThickness, length + 0.8f});
  Mesh(g, "Walkway");
  return g;
}

}  // namespace content::arenas::geometry
