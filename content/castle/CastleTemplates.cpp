#include "content/castle/CastleTemplates.h"
#include "content/scenes/CastleRewardScreens.h"

#include <string>
#include <vector>

#include "content/arenas/ArenaGeometry.h"
#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/results/castle/CastleCameraHolder.h"
#include "game/results/castle/EndStageAB.h"
#include "game/results/castle/EndStageCastleActivator.h"
#include "game/results/castle/EndStageCastleBaseSO.h"

namespace content::castle {
namespace {

// One castle shape: pieces rise in square rings, stage by stage.
struct Shape {
  const char* path;
  const char* name;
  std::vector<int> stageLenght;
  // Cells along one side of the ring, and the piece size.
  int side;
  float piece;
};

const Shape kShapes[] = {
    {kCastle, "LP_Castle", {100, 210, 325, 325}, 9, 0.7f},
    {kCastleFortress, "LP_Castle_Fortress", {120, 240, 360, 360}, 9, 0.7f},
    {kCastleCanyon, "LP_Castle_Canyon", {90, 190, 285, 285}, 8, 0.8f},
    {kCastleVolcano, "LP_Castle_Volcano", {110, 230, 345, 345}, 9, 0.7f},
};

std::string MeshKey(const char* name) { return std::string("Castle/Meshes/") + name + "_Piece"; }

// Cell i of a ring of `side` cells a side, counted round from a corner.
glm::vec2 RingCell(int i, int side) {
  const int edge = side - 1;
  const int k = i % (4 * edge);
  const float h = 0.5f * static_cast<float>(edge);
  const float e = static_cast<float>(k % edge);
  switch (k / edge) {
    case 0: return {-h + e, -h};
    case 1: return {h, -h + e};
    case 2: return {h - e, h};
    default: return {-h, h - e};
  }
}

engine::GameObject* Node(const std::string& name, engine::Transform* parent, glm::vec3 local = glm::vec3(0.f)) {
  return arenas::geometry::Node(name, parent, local);
}

engine::GameObject* BuildCastle(const Shape& s, engine::Transform* parent) {
  auto* root = engine::GameObject::Create(s.name, parent);
  const float half = 0.5f * s.piece * static_cast<float>(s.side) + 1.f;
  // Its own ground: the runner lands in front of the castle and stands there.
  arenas::geometry::Slab("Ground", root->transform(), {0.f, 0.f, -2.f}, {2.f * half + 2.f, 1.f, 2.f * half + 6.f},
                         "CastleGround");
  auto* target = Node("Target", root->transform(), {0.f, 0.f, -half - 1.f});

  auto* castle = root->AddComponent<EndStageCastleActivator>();
  castle->stageLenght = s.stageLenght;
  castle->target = target->transform();
  castle->duration = 0.1f;
  castle->checkHoloMat = engine::Material::Create("CastleHolo", "Transparent");
  castle->checkHoloMat->SetColor({0.5f, 0.8f, 1.f, 0.35f});

  auto* pieces = Node("Pieces", root->transform());
  const int perRing = 4 * (s.side - 1);
  const int total = s.stageLenght[2];
  for (int i = 0; i < total; ++i) {
    const glm::vec2 cell = RingCell(i, s.side) * s.piece;
    const float y = s.piece * (0.5f + static_cast<float>(i / perRing));
    auto* piece = Node("Piece" + std::to_string(i), pieces->transform(), {cell.x, y, cell.y});
    // Hidden until its stage opens.
    piece->transform()->SetLocalScale(glm::vec3(0.f));
    castle->castlePiecesMesh.emplace_back(piece->AddComponent<engine::MeshFilter>());
    castle->castlePiecesRenderer.emplace_back(piece->AddComponent<engine::MeshRenderer>());
  }
  for (int k = 0; k < 3; ++k) {
    auto* stage = Node("Stage" + std::to_string(k), root->transform());
    stage->SetActive(k == 0);
    castle->Stages.emplace_back(stage);
    auto* wall = Node("StageCollider" + std::to_string(k), root->transform());
    const float top = s.piece * static_cast<float>(s.stageLenght[static_cast<size_t>(k)] / perRing + 1);
    arenas::geometry::Box(wall, {0.f, 0.5f * top, 0.f}, {2.f * half - 2.f, top, 2.f * half - 2.f});
    wall->SetActive(k == 0);
    castle->castleColliders.emplace_back(wall);
  }
  // Blocks flying in are caught over the castle.
  auto* catcher = Node("CollectibleCatcher", root->transform());
  arenas::geometry::Box(catcher, {0.f, 2.f, 0.f}, {2.f * half, 4.f, 2.f * half}, true);
  castle->castleColliderHolder = catcher;
  auto* camera = Node("CameraHolder", root->transform());
  camera->AddComponent<CastleCameraHolder>();
  castle->castleCameraHolder = camera;
  auto* claim = Node("ClaimCollectibleSpawner", root->transform(), {0.f, 0.f, -half});
  claim->SetActive(false);
  castle->castleClaimCollectibleSpawner = claim;
  auto* confetti = Node("Confetti", root->transform(), {0.f, 6.f, 0.f});
  confetti->AddComponent<engine::ParticleSystem>();
  confetti->SetActive(false);
  castle->ConfettiParticle = confetti;
  auto* sign = Node("Sign", root->transform(), {0.f, 1.5f, -half});
  castle->collectibleLogo = Node("Logo", sign->transform())->AddComponent<engine::SpriteRenderer>();
  castle->CollectibleRenderer = Node("Collectible", sign->transform(), {0.f, 0.6f, 0.f})->AddComponent<engine::SpriteRenderer>();
  castle->castleCollectibleAmountText = Node("Amount", sign->transform(), {0.f, -0.6f, 0.f})->AddComponent<engine::Text>();
  auto* complete = Node("Complete", sign->transform(), {0.f, -0.6f, 0.f});
  complete->AddComponent<engine::Text>()->SetText("Completed");
  complete->SetActive(false);
  castle->castleCompleteText = complete->GetComponent<engine::Text>();
  scenes::AddCastleCompanions(root, castle);
  return root;
}

std::shared_ptr<engine::Material> AtlasMaterial(const std::string& record) {
  auto atlas = engine::Resources::Load<AtlasHolderSO>(record);
  return atlas ? atlas->atlasMaterial : nullptr;
}

void RegisterMaterial(const std::string& name, std::function<std::shared_ptr<engine::Material>()> make) {
  engine::Addressables::Register<engine::Material>(kMaterialAddress + name + ".mat", std::move(make));
}

}  // namespace

void RegisterCastleTemplates() {
  for (const Shape& s : kShapes) {
    engine::Template::Register(s.path, [&s](engine::Transform* parent) { return BuildCastle(s, parent); });
    const std::string key = MeshKey(s.name);
    engine::Addressables::Register<engine::Mesh>(key, [key] { return engine::Mesh::Create(key); });
  }
  // A complete castle keeps the paint it had: the player's colour at the end
  // stage, its own in the castle map, or the default.
  RegisterMaterial("Color 0", [] { return AtlasMaterial("Colors/0"); });
  for (const auto& file : engine::Resources::List("Colors")) {
    if (file.size() <= 5 || file.substr(file.size() - 5) != ".json") continue;
    const std::string stem = file.substr(0, file.size() - 5);
    RegisterMaterial("Atlas " + stem, [stem] { return AtlasMaterial("Colors/" + stem); });
  }
  for (int i = 0; i < kCastleCount; ++i) {
    RegisterMaterial("Castle " + std::to_string(i), [i]() -> std::shared_ptr<engine::Material> {
      auto so = EndStageCastleBaseSO::Load(i);
      return so && !so->materials.empty() ? so->materials[0] : nullptr;
    });
  }
}

void AddCastleEndStage(engine::Transform* endStage, float stairTop, float stairLength) {
  // The castles stand beyond the track's end. The portal waits at the
  // stair's foot, just before the end passable: the player getting there
  // first flies on with every block it carries instead of climbing to the
  // cubes, clear of the first step, which would take a block.
  auto* area = Node("CastleEndStage", endStage, {0.f, stairTop, stairLength + 30.f});
  auto* ab = area->AddComponent<EndStageAB>();
  ab->portalRef = Node("PortalRef", endStage, {0.f, 0.f, -1.8f})->transform();
}

}  // namespace content::castle
