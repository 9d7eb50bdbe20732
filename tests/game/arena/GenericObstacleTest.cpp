/*
 * Runs GenericObstacle for one frame over a small decoration tree and checks that the bare mesh
 * gains a solid child while the mesh that already has a collider stays as it was.
 */
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/World.h"
#include "game/gameplay/world/GenericObstacle.h"

namespace {

// Decoration with a bare mesh and a mesh that already collides.
TEST(GenericObstacle, BareMeshesGetAnInvisibleStretchedSolidCopy) {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  content::RegisterAll();
  auto* root = engine::GameObject::Create("Rocks");
  auto* rock = engine::GameObject::Create("Rock", root->transform());
  // A layer other than 0 on both children shows that the rock is moved back to 0 and the wall is
  // not.
  rock->layer = 5;
  auto mesh = engine::Mesh::Create("Rock");
  // The off-origin centre makes the box span 0 to 1 in height, so a collider left at a default
  // centre would fail the last check.
  mesh->boundsCenter = {0.f, 0.5f, 0.f};
  mesh->boundsSize = {2.f, 1.f, 1.f};
  rock->AddComponent<engine::MeshFilter>()->SetMesh(mesh);
  rock->AddComponent<engine::MeshRenderer>();
  auto* wall = engine::GameObject::Create("Wall", root->transform());
  wall->layer = 5;
  wall->AddComponent<engine::MeshRenderer>();
  wall->AddComponent<engine::BoxCollider>();
  // Added last, so both children are complete when its code first runs.
  root->AddComponent<GenericObstacle>();
  world.Step();

  EXPECT_EQ(rock->layer, 0);
  ASSERT_EQ(rock->transform()->childCount(), 1);
  auto* copy = rock->transform()->GetChild(0)->gameObject();
  EXPECT_EQ(copy->layer, engine::LayerMask::NameToLayer("Obstacle"));
  EXPECT_EQ(copy->transform()->localScale(), glm::vec3(1.f, 1.f, 2.7f));
  EXPECT_EQ(copy->transform()->localPosition(), glm::vec3(0.f));
  EXPECT_EQ(copy->GetComponent<engine::MeshRenderer>(), nullptr);
  auto* solid = copy->GetComponent<engine::BoxCollider>();
  ASSERT_NE(solid, nullptr);
  // The collider keeps the unscaled mesh bounds; the stretch comes from the copy's scale alone,
  // which makes the solid 1 * 2.7 = 2.7 deep along z.
  EXPECT_EQ(solid->size(), mesh->boundsSize);
  EXPECT_EQ(solid->center(), mesh->boundsCenter);

  EXPECT_EQ(wall->layer, 5);
  EXPECT_EQ(wall->transform()->childCount(), 0);
}

}  // namespace
