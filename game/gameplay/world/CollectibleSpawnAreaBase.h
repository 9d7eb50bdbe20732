#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "game/gameplay/world/SpawnBounds.h"
#include "game/gameplay/world/SpawnPositionData.h"
#include "game/gameplay/world/SpawnPositionGeneratorBase.h"

namespace Kvh::Entity::Environment {

class IBoundHolder;

// One stage area of an arena: its stage index (its sibling index), how many
// blocks each runner gets on it, and its authored spots, loaded once,
// ordered by x, split into groups and shuffled. Spots are never handed out
// twice in a scene.
class CollectibleSpawnAreaBase : public engine::Behaviour, public ICollectiblePositionHolder {
 public:
  // ---- set by the arena template ----
  int maxSpawnPositionDataCount = 1;  // number of spot groups
  int collectibleCountForEachPlayer = 20;
  int currentSpawnPositionData = 0;   // the group handed out

  // ---- state ----
  int _currentSpawnPositionIndex = -1;
  // The spot groups; none until loaded.
  std::optional<std::vector<SpawnPositionData>> CollectiblePositions;
  // Authoring only.
  IBoundHolder* BoundHolder = nullptr;
  std::unique_ptr<SpawnPositionGeneratorBase> _spawnPositionGenerator;

  // Throws std::runtime_error naming the area when its spots were never
  // loaded, std::out_of_range when currentSpawnPositionData is no group.
  glm::vec3 NextCollectibleSpawnPosition() override;
  glm::vec3 NextCollectibleSpawnRotation() override;
  int CollectibleCountForEachPlayer() const override { return countForEachPlayer_; }
  int StageIndex() const override { return stageIndex_; }
  int maxPlayerCount() const override;

  // "CollectiblePositionDatas/" + the area object's name.
  std::string PositionDataPath() const;

  // ---- authoring ----
  // Makes the area's spot generator from its shrunk floor bounds and runs it.
  virtual void GenerateData() = 0;
  // The floor box of the IBoundHolder below the area, less the margins in x and z.
  SpawnBounds GetShrinkedBounds(glm::vec2 boundShrinker);
  // The generated points in the space of `t`, ready to be stored.
  std::vector<glm::vec3> GetLocalSpawnPositions(const engine::Transform& t) const;

 protected:
  void Awake() override;
  void LoadSpots();

 private:
  const SpawnPositionData& Group() const;

  int countForEachPlayer_ = 0;
  int stageIndex_ = 0;
};

}  // namespace Kvh::Entity::Environment
