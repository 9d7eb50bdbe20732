/*
 * Builds the passage that offers the bonus scene's duel, placed at the first character position in
 * the arena's element data. One root carries the wide offer trigger and the Bonus1V1Passable; its
 * children hold the hop's route, the smaller entry trigger, the body mesh, the boss start point
 * and the duel's runners. Without element data, or with no character in it, the error is logged
 * and nothing is built.
 */
#include "content/arenas/DuelPassage.h"

#include <vector>

#include "content/arenas/ArenaGeometry.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/spline/SplineComputer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/world/ArenaElementData.h"
#include "game/gameplay/world/ArenaElementSpawner.h"
#include "game/gameplay/world/PassableTrigger.h"
#include "game/results/Bonus1V1Passable.h"

namespace content::arenas {

using geometry::Box;
using geometry::Mesh;
using geometry::Node;

namespace {
// The offer reaches around the start spot, so the player stands in it.
constexpr glm::vec3 kOfferSize{5.f, 2.f, 5.f};
// The hop's entry: opening it under a player still standing there starts it.
constexpr glm::vec3 kEntrySize{3.f, 2.f, 3.f};
// The hop lands 10 ahead of the spot, 2 short of kBossStart.
constexpr float kHopLength = 10.f;
constexpr float kHopHeight = 4.f;
// The escape starts ahead of the spot; the duel's runners wait behind it.
constexpr glm::vec3 kBossStart{0.f, 0.f, 12.f};
// Relative to the passage's root: 4 behind kBossStart and 3 to either side of the hop's line.
const std::vector<glm::vec3> kDuelAiSpots{{-3.f, 0.f, 8.f}, {3.f, 0.f, 8.f}};
}  // namespace

void AddDuelPassage(engine::Transform* elements, const std::string& arenaName) {
  const std::string path = std::string(Kvh::Entity::Environment::ArenaElementSpawner::kDataFolder) + arenaName;
  std::shared_ptr<Kvh::Entity::Environment::ArenaElementData> data;
  try {
    data = engine::Resources::Load<Kvh::Entity::Environment::ArenaElementData>(path);
  } catch (const engine::ContentError&) {
    // Already logged with the file and field.
  }
  // The first character is read below, so an empty list must stop here just like a failed load.
  if (!data || data->characters.empty()) {
    engine::Log::Error("Duel passage: no player spot in '" + path + "'; the bonus scene has no duel");
    return;
  }
  auto* root = Node("Bonus1V1Passable", elements, data->characters[0].position);
  Box(root, {0.f, kOfferSize.y * 0.5f, 0.f}, kOfferSize, true);
  auto* passable = root->AddComponent<Kvh::Entity::Passables::Bonus1V1Passable>();
  passable->pathType = PassablePath::PathMovementType::Tramboline;
  passable->stagePassAmount = 0;
  passable->canAIPass = false;
  passable->isHackable = false;
  passable->passRefference = root->transform();
  passable->inRef = root->transform();
  auto* route = Node("Route", root->transform())->AddComponent<engine::SplineComputer>();
  route->SetType(engine::SplineType::CatmullRom);
  route->SetSpace(engine::SplineSpace::Local);
  // Local to the root, so the arc follows the start spot: up to 4 at z 5 and back to floor height
  // at z 10.
  route->SetPoints({{0.f, 0.f, 0.f}, {0.f, kHopHeight, kHopLength * 0.5f}, {0.f, 0.f, kHopLength}});
  passable->pathCreator = route;
  auto* entry = Node("Entry", root->transform());
  // The passable's main collider is this box, not the offer's: a player 2 to the side of the spot
  // touches the offer (half width 2.5) but not the entry (1.5).
  passable->mainCollider = Box(entry, {0.f, kEntrySize.y * 0.5f, 0.f}, kEntrySize, true);
  entry->AddComponent<Kvh::Entity::Passables::PassableTrigger>();
  passable->renderer = Mesh(Node("Body", root->transform()), "Trampoline");

  Node(templates::kBossStartPoint, root->transform(), kBossStart);
  // Built asleep: the duel wakes them.
  auto* holder = Node("DuelAIs", root->transform());
  holder->SetActive(false);
  for (size_t i = 0; i < kDuelAiSpots.size(); ++i) {
    auto* ai = engine::Instantiate(engine::Template::Find(templates::kAIBossRunner), holder->transform());
    // A runner that can't be created is skipped, so aIs can hold fewer than two.
    if (!ai) continue;
    ai->transform()->SetLocalPosition(kDuelAiSpots[i]);
    // Each runner is switched off itself before the holder comes back on, or the holder would wake
    // it.
    ai->SetActive(false);
    passable->aIs.emplace_back(ai);
  }
  holder->SetActive(true);
}

}  // namespace content::arenas
