/*
 * On Awake, gives each child without a collider a box on the "Obstacle" layer, sized from the
 * child's own mesh bounds.
 */
#include "game/gameplay/world/GenericObstacle.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

void GenericObstacle::Awake() {
  const int obstacleLayer = engine::LayerMask::NameToLayer("Obstacle");
  const std::vector<engine::Transform*> children = transform()->children();
  for (engine::Transform* child : children) {
    engine::GameObject* original = child->gameObject();
    if (original->GetComponentInChildren<engine::Collider>(true)) continue;
    // The original moves to layer 0, so of the two objects just the copy is on the obstacle layer.
    original->layer = 0;
    auto* copy = engine::GameObject::Create(original->name(), child);
    copy->transform()->SetLocalPosition(glm::vec3(0.f));
    copy->transform()->SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    // A mesh box 2 deep in z becomes 5.4 deep in the child's space; x and y keep their size.
    copy->transform()->SetLocalScale({1.f, 1.f, 2.7f});
    copy->layer = obstacleLayer;
    // Meshes carry only their bounds here, so the solid copy is the mesh's box;
    // it has no renderer of its own.
    auto* filter = original->GetComponent<engine::MeshFilter>();
    auto* box = copy->AddComponent<engine::BoxCollider>();
    // Without a mesh the box is still added, with the dimensions it was created with.
    if (filter && filter->sharedMesh) {
      box->SetCenter(filter->sharedMesh->boundsCenter);
      box->SetSize(filter->sharedMesh->boundsSize);
    }
  }
}
