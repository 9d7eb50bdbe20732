#include "content/templates/Blocks.h"

#include <utility>
#include <vector>

#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/gameplay/characters/CollectibleAITarget.h"
#include "game/gameplay/characters/CollectibleCollectTrails.h"
#include "game/gameplay/characters/CollectibleSkinSpawner.h"
#include "game/gameplay/characters/EffectController.h"
#include "game/gameplay/characters/SplashEffect.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/gameplay/world/MainCollectibleForceHandler.h"

namespace content::templates {
namespace {

// One block is 0.7 x 0.35 x 0.41 with its pivot on the top face, so a block
// set 0.35 above its spot rests on the floor.
constexpr glm::vec3 kBlockSize{0.7f, 0.35f, 0.41f};
constexpr glm::vec3 kBlockCentre{0.f, -0.175f, 0.f};

engine::BoxCollider* Box(engine::GameObject* go, glm::vec3 size, bool trigger) {
  auto* box = go->AddComponent<engine::BoxCollider>();
  box->SetSize(size);
  box->SetCenter(kBlockCentre);
  box->SetIsTrigger(trigger);
  return box;
}

engine::MeshRenderer* Mesh(engine::GameObject* go, const char* mesh) {
  go->AddComponent<engine::MeshFilter>()->SetMesh(engine::Mesh::Create(mesh));
  return go->AddComponent<engine::MeshRenderer>();
}

engine::GameObject* BuildMainCollectible(engine::Transform* parent) {
  using namespace Kvh::Entity::Collectibles;
  auto* root = engine::GameObject::Create("MainCollectible", parent);
  root->layer = kCollectibleLayer;

  auto* body = root->AddComponent<engine::Rigidbody>();
  body->SetMass(1.f);
  body->SetDrag(0.5f);
  body->SetAngularDrag(3.f);
  body->SetIsKinematic(true);

  // Runners touch the block through these: the AI through the block's own
  // box, the player through a wider one.
  auto* mainCollider = Box(root, kBlockSize, true);
  auto* abCollider = Box(root, {1.1f, 0.6f, 0.9f}, true);
  // Solid only while the block flies.
  auto* explosion = Box(root, kBlockSize, false);
  explosion->SetEnabled(false);

  auto* force = root->AddComponent<MainCollectibleForceHandler>();
  force->explosioncollider = explosion;
  force->triggerCollider = abCollider;

  // The body is the selected block skin, placed under Gfx when it loads.
  auto* gfx = engine::GameObject::Create("Gfx", root->transform());
  auto* skin = root->AddComponent<Kvh::Spawners::CollectibleSkinSpawner>();
  skin->parent = gfx->transform();
  auto* ghost = engine::GameObject::Create("Ghost", gfx->transform());
  auto* ghostRenderer = Mesh(ghost, "BlockGhost");

  auto* effects = engine::GameObject::Create("Effects", root->transform());
  auto* splash = engine::GameObject::Create("Splash", effects->transform());
  auto* particles = splash->AddComponent<engine::ParticleSystem>();
  particles->main.playOnAwake = false;
  particles->main.loop = false;
  particles->main.duration = 0.25f;
  particles->main.startLifetime = 0.3f;
  splash->AddComponent<Kvh::Entity::Effects::SplashEffect>()->particle = particles;
  // Two streaks behind the block as it flies into a stack (and from a cannon).
  std::vector<Kvh::Entity::Effects::IEffect*> trails;
  for (const auto& [side, x] : {std::pair{"TrailLeft", -0.3f}, std::pair{"TrailRight", 0.3f}}) {
    auto* trail = engine::GameObject::Create(side, effects->transform());
    trail->transform()->SetLocalPosition({x, 0.f, 0.f});
    auto* renderer = trail->AddComponent<engine::TrailRenderer>();
    renderer->time = 0.3f;
    renderer->startWidth = 0.15f;
    renderer->endWidth = 0.f;
    trails.push_back(trail->AddComponent<Kvh::Entity::Effects::CollectibleCollectTrails>());
  }
  auto* effectController = root->AddComponent<Kvh::Controllers::Playables::EffectController>();

  auto* block = root->AddComponent<MainCollectible>();
  block->gfxHolder = gfx->transform();
  block->secondRenderer = ghostRenderer;
  block->_effectController = effectController;
  block->_collectibleSkinSpawner = skin;
  block->effects = trails;
  block->_collectibleForceHandler = force;
  block->mainCollider = mainCollider;
  block->abCollider = abCollider;

  // The AI walks to the block itself.
  root->AddComponent<Kvh::Entity::AITargets::CollectibleAITarget>()->SetTargets({root->transform()});
  return root;
}

}  // namespace

void RegisterBlockTemplates() { engine::Template::Register(kMainCollectible, BuildMainCollectible); }

}  // namespace content::templates
