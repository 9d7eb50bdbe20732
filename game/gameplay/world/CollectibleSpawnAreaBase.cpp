/*
 * Loads the block spots of a stage area, turns them into shuffled groups and hands them out one at
 * a time. Loading runs at creation: spots are brought to world space, ordered by x, cut into
 * groups and shuffled within each group. Handing out walks one shared index through the selected
 * group, so a caller asks for a position first and then for the rotation of that same spot. A
 * failed load leaves the groups unset, and both getters then throw.
 */
#include "game/gameplay/world/CollectibleSpawnAreaBase.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "game/core/CollectionRandomiser.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/world/BlockVisual.h"
#include "game/gameplay/world/CollectiblePositionData.h"
#include "game/gameplay/world/IBoundHolder.h"
#include "game/gameplay/world/PassableChecker.h"
#include "game/gameplay/world/RotAndPos.h"

namespace Kvh::Entity::Environment {

void CollectibleSpawnAreaBase::Awake() {
  // The order of the areas under their parent decides the stage index, so reordering them in the
  // scene renumbers the stages.
  stageIndex_ = transform()->GetSiblingIndex();
  LoadSpots();
  countForEachPlayer_ = collectibleCountForEachPlayer;
  if (!GetComponent<Passables::PassableChecker>()) gameObject()->AddComponent<Passables::PassableChecker>();
}

std::string CollectibleSpawnAreaBase::PositionDataPath() const {
  if (Collectibles::BlockVisual::StoredPattern()) return "CollectiblePositionDatas/Patern/" + gameObject()->name();
  return "CollectiblePositionDatas/" + gameObject()->name();
}

void CollectibleSpawnAreaBase::LoadSpots() {
  const std::string path = PositionDataPath();
  auto data = engine::Resources::Load<CollectiblePositionData>(path);
  if (!data) {
    engine::Log::Error(gameObject()->name() + ": no block spots at '" + path + "'");
    return;
  }
  const bool stored = Collectibles::BlockVisual::StoredPattern();
  // The patterns of these levels were stored in world space.
  const int level = Save::SaveSystem::Level();
  const bool world = stored && (level == 1 || level == 7);
  const auto& rotations = data->Rotation();
  if (stored && rotations.size() < data->Positions().size())
    engine::Log::Warning(gameObject()->name() + ": '" + path + "' has fewer rotations than spots; the rest stand straight");
  std::vector<RotAndPos> records;
  records.reserve(data->Positions().size());
  for (size_t j = 0; j < data->Positions().size(); ++j) {
    const glm::vec3 p = data->Positions()[j];
    const glm::vec3 rotation = stored && j < rotations.size() ? rotations[j] : glm::vec3(0.f);
    records.push_back({rotation, world ? p : transform()->TransformPoint(p)});
  }
  // Groups are cut from this order, so each becomes a band along x; equal x values keep their
  // authored order.
  std::stable_sort(records.begin(), records.end(),
                   [](const RotAndPos& a, const RotAndPos& b) { return a.position.x < b.position.x; });

  const int groups = std::max(maxSpawnPositionDataCount, 1);
  const size_t n = records.size();
  // With 10 spots and 3 groups this is 3, so the groups get 3, 3 and 4 spots. With 2 spots and 3
  // groups it is 0, and both land in the last group while the others stay empty.
  const size_t perGroup = n / static_cast<size_t>(groups);
  if (n % static_cast<size_t>(groups) != 0 || perGroup == 0)
    engine::Log::Warning(gameObject()->name() + ": " + std::to_string(n) + " block spots do not split into " +
                         std::to_string(groups) + " equal groups; the last group takes the rest");
  std::vector<SpawnPositionData> out(static_cast<size_t>(groups));
  for (size_t j = 0; j < n; ++j) {
    // Records past the last whole group join the last group rather than an x band of their own.
    const size_t g = perGroup == 0 ? out.size() - 1 : std::min(j / perGroup, out.size() - 1);
    out[g].spawnPositions.push_back(records[j].position);
    if (stored) out[g].spawnRotations.push_back(records[j].rotation);
  }
  // Shuffling stays inside a group, so the bands survive it. With stored rotations the whole group
  // is passed on, since a position and its rotation are matched by index.
  for (auto& group : out) {
    if (stored)
      Utility::CollectionRandomiser::ShufflePaternArray(group, engine::Random::Range(INT_MIN, INT_MAX));
    else
      Utility::CollectionRandomiser::ShuffleArray(group.spawnPositions, engine::Random::Range(INT_MIN, INT_MAX));
  }
  CollectiblePositions = std::move(out);
}

const SpawnPositionData& CollectibleSpawnAreaBase::Group() const {
  const std::string& name = gameObject()->name();
  if (!CollectiblePositions) throw std::runtime_error(name + " Arena's collectible positions null");
  if (currentSpawnPositionData < 0 || currentSpawnPositionData >= static_cast<int>(CollectiblePositions->size()))
    throw std::out_of_range(name + " Arena's currentSpawnPositionData bigger then arena");
  return (*CollectiblePositions)[static_cast<size_t>(currentSpawnPositionData)];
}

glm::vec3 CollectibleSpawnAreaBase::NextCollectibleSpawnPosition() {
  if (!CollectiblePositions) throw std::runtime_error(gameObject()->name() + " Arena's collectible positions null");
  // The index starts at -1, so the first call yields entry 0. It keeps growing after the last
  // spot, and each further call returns the (1, 1, 1) marker that the spawner takes as the end.
  ++_currentSpawnPositionIndex;
  const auto& spots = Group().spawnPositions;
  if (_currentSpawnPositionIndex < static_cast<int>(spots.size()))
    return spots[static_cast<size_t>(_currentSpawnPositionIndex)];
  return {1.f, 1.f, 1.f};
}

// Reads the index the position getter last moved to and does not advance it, so it has to follow
// that call; before the first one it returns the (1, 1, 1) marker.
glm::vec3 CollectibleSpawnAreaBase::NextCollectibleSpawnRotation() {
  const auto& group = Group();
  if (_currentSpawnPositionIndex < 0 || _currentSpawnPositionIndex >= static_cast<int>(group.spawnPositions.size()))
    return {1.f, 1.f, 1.f};
  // A spot without a stored rotation stands straight.
  if (_currentSpawnPositionIndex >= static_cast<int>(group.spawnRotations.size())) return glm::vec3(0.f);
  return group.spawnRotations[static_cast<size_t>(_currentSpawnPositionIndex)];
}

// Counts two runners for this stage and for each one after it: with 3 children under the parent,
// sibling indices 0, 1 and 2 give 6, 4 and 2.
int CollectibleSpawnAreaBase::maxPlayerCount() const {
  const engine::Transform* parent = transform()->parent();
  const int siblings = parent ? parent->childCount() : 1;
  return 2 * (siblings - transform()->GetSiblingIndex());
}

SpawnBounds CollectibleSpawnAreaBase::GetShrinkedBounds(glm::vec2 boundShrinker) {
  BoundHolder = GetComponentInChildren<IBoundHolder>();
  if (!BoundHolder) return {};
  // The bounds are generated before they are read, and the margins are taken off a copy, so
  // repeated calls do not add up.
  BoundHolder->GenerateBounds();
  SpawnBounds b = BoundHolder->Bounds();
  b.max.x -= boundShrinker.x;
  b.min.x += boundShrinker.x;
  b.max.z -= boundShrinker.y;
  b.min.z += boundShrinker.y;
  return b;
}

std::vector<glm::vec3> CollectibleSpawnAreaBase::GetLocalSpawnPositions(const engine::Transform& t) const {
  std::vector<glm::vec3> out;
  if (!_spawnPositionGenerator) return out;
  for (const auto& p : _spawnPositionGenerator->SpawnPositions) out.push_back(t.InverseTransformPoint(p));
  return out;
}

}  // namespace Kvh::Entity::Environment
