/*
 * Populates an arena from a placement record while the arena itself is waking. Awake works out the
 * offset, loads the record by object name, then spawns buttons, gates, end stage and runners
 * through Spawn, which adds the offset to each position. Without a record it stops before
 * GateSpawned is raised. The offset relies on ArenaSpawnerBase having stored defaultArenaPos
 * before it builds the arena.
 */
#include "game/gameplay/world/ArenaElementSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/VectorMath.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/world/ArenaSpawnerBase.h"
#include "game/gameplay/world/Gate.h"

namespace Kvh::Entity::Environment {

using Kvh::Save::SaveSystem;

std::string ArenaElementSpawner::DataName(const std::string& objectName) {
  // Without a "(" find gives npos and the whole name is kept; "12(Clone)" gives "12".
  return objectName.substr(0, objectName.find('('));
}

bool ArenaElementSpawner::GatesSkipped(int savedLevel, int snowRolling) {
  // Saved level 4 gives 5 % 5 = 0, so its gates are skipped when snowRolling is 0 and kept when it
  // is 1.
  return (savedLevel + 1) % 5 == 0 && snowRolling != 1 && snowRolling != 3;
}

void ArenaElementSpawner::Awake() {
  // Must come before the first Spawn. If this object wakes at z 30 and defaultArenaPos has z 10,
  // the authored positions shift by 20 along z.
  aditionalPos = transform()->position() - Spawners::ArenaSpawnerBase::defaultArenaPos;
  const std::string path = kDataFolder + DataName(gameObject()->name());
  std::shared_ptr<ArenaElementData> data;
  try {
    data = engine::Resources::Load<ArenaElementData>(path);
  } catch (const engine::ContentError&) {
    // Already logged with the file and field.
  }
  if (!data) {
    engine::Log::Error("ArenaElementSpawner: no placement record at '" + path + "'");
    return;
  }

  for (const auto& button : data->pushableButtons) Spawn(pushableButtonTemplate, button, nullptr);

  gates.clear();
  if (!GatesSkipped(SaveSystem::Level(), SaveSystem::SnowRolling())) {
    for (const auto& g : data->multipliers) {
      engine::GameObject* go = Spawn(gateTemplate, g, nullptr);
      if (!go) continue;
      if (auto* gate = go->GetComponent<Gate>()) gate->gateStage = g.multipliersStages;
      gates.emplace_back(go);
    }
  }
  GateSpawned(gates);

  if (engine::SceneManager::ActiveIndex() == kBossBonusScene) return;

  Spawn(endStageTemplate, data->endStage, nullptr);

  auto* handler = GetComponentInChildren<Kvh::Controllers::Playables::AIHackHandler>(true);
  engine::Transform* root = handler ? handler->transform() : nullptr;
  if (!root) {
    engine::Log::Error("ArenaElementSpawner " + gameObject()->name() + ": no runners' root below it");
    root = transform();
  }
  // characters[0] is read below, so an empty list has to stop here.
  if (data->characters.empty()) {
    engine::Log::Error("ArenaElementSpawner: placement record '" + path + "' has no characters");
    return;
  }
  for (size_t i = 1; i < data->characters.size(); ++i) Spawn(aiTemplate, data->characters[i], root);
  // Created last, so it is the last to wake; first among the runners, so it
  // takes colour entry 0.
  if (engine::GameObject* player = Spawn(playerTemplate, data->characters[0], root))
    player->transform()->SetSiblingIndex(0);
}

engine::GameObject* ArenaElementSpawner::Spawn(const engine::Template& t, const ArenaElementData::TransformData& data,
                                               engine::Transform* parent) {
  if (!t) {
    engine::Log::Error("ArenaElementSpawner " + gameObject()->name() + ": a template is missing ('" + t.path() + "')");
    return nullptr;
  }
  // Placed before it wakes, so its creation hooks see where it stands.
  engine::GameObject* go =
      engine::Instantiate(t, data.position + aditionalPos, engine::Euler(data.rotation), parent);
  // Scale is applied after Instantiate returns, unlike position and rotation, which are passed in.
  if (go) go->transform()->SetLocalScale(data.scale);
  return go;
}

}  // namespace Kvh::Entity::Environment
