#include "content/templates/Skins.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/gameplay/characters/PlayerHandTrail.h"

namespace content::templates {
namespace {

engine::Transform* Bone(const char* name, engine::Transform* parent, glm::vec3 local) {
  auto* bone = engine::GameObject::Create(name, parent);
  bone->transform()->SetLocalPosition(local);
  return bone->transform();
}

// An arm from the chest: shoulder, arm, forearm, hand.
void Arm(engine::Transform* chest, const char* side, float x) {
  const std::string s = side;
  auto* shoulder = Bone(("mixamorig:" + s + "Shoulder").c_str(), chest, {x * 0.1f, 0.15f, 0.f});
  auto* arm = Bone(("mixamorig:" + s + "Arm").c_str(), shoulder, {x * 0.15f, 0.f, 0.f});
  auto* forearm = Bone(("mixamorig:" + s + "ForeArm").c_str(), arm, {x * 0.25f, 0.f, 0.f});
  Bone(("mixamorig:" + s + "Hand").c_str(), forearm, {x * 0.25f, 0.f, 0.f});
}

// A skin model: a body mesh of its own and the rig whose bones carry the
// block stack and the hand trails. It has no animator: the runner's own
// model beside it runs the state machine for every skin.
engine::GameObject* BuildSkin(int index, engine::Transform* parent) {
  auto* root = engine::GameObject::Create("Skin" + std::to_string(index), parent);
  auto* body = engine::GameObject::Create("Body", root->transform());
  body->transform()->SetLocalPosition({0.f, 1.f, 0.f});
  auto mesh = engine::Mesh::Create("Capsule");
  mesh->boundsSize = {0.8f, 2.f, 0.8f};
  body->AddComponent<engine::MeshFilter>()->SetMesh(std::move(mesh));
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Runner"));
  auto* hips = Bone("mixamorig:Hips", root->transform(), {0.f, 1.f, 0.f});
  // The order matters: the stack's back bone is the hips' child 2, then child 0 twice.
  Bone("mixamorig:LeftUpLeg", hips, {-0.1f, 0.f, 0.f});
  Bone("mixamorig:RightUpLeg", hips, {0.1f, 0.f, 0.f});
  auto* spine = Bone("mixamorig:Spine", hips, {0.f, 0.1f, 0.f});
  auto* chest = Bone("mixamorig:Spine2", Bone("mixamorig:Spine1", spine, {0.f, 0.15f, 0.f}), {0.f, 0.15f, 0.f});
  // The hands are found by the chest's child index 0 and 2.
  Arm(chest, "Left", -1.f);
  Bone("mixamorig:Neck", chest, {0.f, 0.25f, 0.f});
  Arm(chest, "Right", 1.f);
  return root;
}

engine::GameObject* BuildHandTrail(engine::Transform* parent) {
  auto* root = engine::GameObject::Create(kPlayerHandTrail, parent);
  auto* trail = root->AddComponent<engine::TrailRenderer>();
  trail->time = 0.25f;
  trail->startWidth = 0.12f;
  trail->endWidth = 0.f;
  root->AddComponent<Kvh::Entity::Effects::PlayerHandTrail>();
  return root;
}

// A block skin: its mesh on the first child, the block's colour in slot 0.
engine::GameObject* BuildBlockSkin(const std::string& name, const std::string& mesh, engine::Transform* parent) {
  auto* root = engine::GameObject::Create("BlockSkin" + name, parent);
  auto* body = engine::GameObject::Create("Mesh", root->transform());
  body->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create(mesh));
  body->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(engine::Material::Create("Block"));
  return root;
}

}  // namespace

std::string CharacterSkinKey(int index) { return "Skins/Character/" + std::to_string(index); }

void RegisterSkinTemplates() {
  for (int i = 0; i < kCharacterSkinCount; ++i)
    engine::Template::Register(CharacterSkinKey(i), [i](engine::Transform* parent) { return BuildSkin(i, parent); });
  engine::Template::Register(kPlayerHandTrail, BuildHandTrail);
  const std::pair<const char*, const char*> blocks[] = {{"0", "Block"}, {"1", "Brick"}, {"2", "Crate"}, {"3", "Gem"},
                                                        {"4", "Donut"}, {"5", "Star"}, {"6", "Barrel"}, {"7", "Cone"},
                                                        {"Snow", "SnowBlock"}};
  for (const auto& [name, mesh] : blocks)
    engine::Template::Register(std::string("Skins/Collectible/") + name,
                               [name = std::string(name), mesh = std::string(mesh)](engine::Transform* parent) {
                                 return BuildBlockSkin(name, mesh, parent);
                               });
}

}  // namespace content::templates
