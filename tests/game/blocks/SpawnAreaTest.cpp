/*
 * Checks where blocks may be placed. An area loads the stored spots that bear its name, splits
 * them by x into groups, shuffles its own group and hands out one spot per call until it returns
 * the end marker (1, 1, 1). The tests compare those spots with the stored data and cover bad names
 * and group numbers. The grid and ray generators, which compute spots from bounds, are tested on
 * their own.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/gameplay/world/CollectiblePositionData.h"
#include "game/gameplay/world/GridSpawnPositionGenerator.h"
#include "game/gameplay/world/RaySpawnPositionGenerator.h"
#include "game/gameplay/world/PassableChecker.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Entity::Environment::CollectiblePositionData;
using Kvh::Entity::Environment::GridSpawnPositionBounds;
using Kvh::Entity::Environment::GridSpawnPositionGenerator;
using Kvh::Entity::Environment::RaySpawnPositionBounds;
using Kvh::Entity::Environment::RaySpawnPositionGenerator;

using Key = std::tuple<int, int, int>;
// Turns a position into whole hundredths so that nearly equal floats compare equal in a set.
// Rounding matters: 0.3499999 becomes 35, where a plain cast would give 34.
Key KeyOf(glm::vec3 p) {
  return {static_cast<int>(std::lround(p.x * 100)), static_cast<int>(std::lround(p.y * 100)),
          static_cast<int>(std::lround(p.z * 100))};
}

struct SpawnAreaTest : BlockWorld {
  // One area named after a stored spot set, placed and configured before it wakes.
  GridCollectibleSpawnArea* Area(const std::string& name, glm::vec3 position, int groups = 1, int group = 0) {
    GridCollectibleSpawnArea* area = nullptr;
    engine::BuildScope([&] {
      auto* go = engine::GameObject::Create(name);
      go->transform()->SetPosition(position);
      area = go->AddComponent<GridCollectibleSpawnArea>();
      area->maxSpawnPositionDataCount = groups;
      area->currentSpawnPositionData = group;
    });
    return area;
  }
  // Collects spots up to the end marker, which is left out of the result. The area is used up
  // afterwards, and an area without spots throws from the first call.
  static std::vector<glm::vec3> Drain(GridCollectibleSpawnArea* area) {
    std::vector<glm::vec3> out;
    for (glm::vec3 p = area->NextCollectibleSpawnPosition(); p != glm::vec3(1.f); p = area->NextCollectibleSpawnPosition())
      out.push_back(p);
    return out;
  }
};

TEST_F(SpawnAreaTest, HandsOutEveryStoredSpotOnceInWorldSpaceThenTheEndMarker) {
  const glm::vec3 at{5.f, 2.f, -3.f};
  auto* area = Area("BlockTestArena-Stage0", at);
  auto stored = engine::Resources::Load<CollectiblePositionData>("CollectiblePositionDatas/BlockTestArena-Stage0");
  ASSERT_TRUE(stored);

  // -1 means that no spot has been handed out yet.
  EXPECT_EQ(area->_currentSpawnPositionIndex, -1);
  const auto spots = Drain(area);
  // Multisets also catch a spot handed out twice or a lost duplicate, which plain sets would hide.
  std::multiset<Key> expected, got;
  // Stored spots are relative to the area, so its position is added: a stored (1, 0, 1) would come
  // out as (6, 2, -2).
  for (auto p : stored->positions) expected.insert(KeyOf(p + at));
  for (auto p : spots) got.insert(KeyOf(p));
  EXPECT_EQ(got, expected);
  // Shuffled: the x order of the sort does not survive.
  EXPECT_FALSE(std::is_sorted(spots.begin(), spots.end(), [](glm::vec3 a, glm::vec3 b) { return a.x < b.x; }));
  // The marker repeats, so a caller may go on asking after the end.
  EXPECT_EQ(area->NextCollectibleSpawnPosition(), glm::vec3(1.f));
  EXPECT_EQ(area->NextCollectibleSpawnPosition(), glm::vec3(1.f));
}

// Each area here knows only its own group number. Their spots stay apart because the bands do not
// overlap, not because the areas share any state.
TEST_F(SpawnAreaTest, SeveralGroupsEachCoverOneXBand) {
  // 120 spots in 12 columns of 10, x = -11, -9, ... 11: four groups of three columns.
  const std::vector<std::set<int>> bands = {{-11, -9, -7}, {-5, -3, -1}, {1, 3, 5}, {7, 9, 11}};
  for (int group = 0; group < 4; ++group) {
    auto* area = Area("BlockTestArena-Stage0", glm::vec3(0.f), 4, group);
    const auto spots = Drain(area);
    ASSERT_EQ(spots.size(), 30u) << "group " << group;
    std::set<int> xs;
    for (auto p : spots) xs.insert(static_cast<int>(std::lround(p.x)));
    EXPECT_EQ(xs, bands[group]) << "group " << group;
  }
}

TEST_F(SpawnAreaTest, UnevenSplitKeepsEverySpotInTheLastGroup) {
  auto* last = Area("BlockTestArena-Stage0", glm::vec3(0.f), 7, 6);
  // 120 / 7 is 17 with 1 left over. Groups 0 to 5 take 102 spots, and the last one takes the
  // remaining 18.
  EXPECT_EQ(Drain(last).size(), 120u - 6u * 17u);
  EXPECT_TRUE(engine::Log::Contains("do not split into 7 equal groups"));
}

TEST_F(SpawnAreaTest, StageIndexAndCapacityFollowTheSiblingOrder) {
  BuildScene(3);
  // Capacity depends on the place among the siblings: with three areas the first takes 6 players,
  // the next 4 and the last 2. The share per player is 20 in all of them.
  const int capacity[] = {6, 4, 2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(areas[i]->StageIndex(), i);
    EXPECT_EQ(areas[i]->maxPlayerCount(), capacity[i]);
    EXPECT_EQ(areas[i]->CollectibleCountForEachPlayer(), 20);
    EXPECT_NE(areas[i]->GetComponent<Kvh::Entity::Passables::PassableChecker>(), nullptr);
  }
}

TEST_F(SpawnAreaTest, FailuresNameTheArea) {
  // A missing spot set is only logged while the area wakes. The exception comes later, when a spot
  // is asked for.
  auto* missing = Area("NoSuchArea", glm::vec3(0.f));
  EXPECT_TRUE(engine::Log::Contains("NoSuchArea: no block spots at 'CollectiblePositionDatas/NoSuchArea'"));
  try {
    missing->NextCollectibleSpawnPosition();
    FAIL() << "no spots, no throw";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NoSuchArea Arena's collectible positions null");
  }

  // With one group the only valid number is 0, so 3 is out of range although the spots themselves
  // load.
  auto* badGroup = Area("BlockTestArena-Stage2", glm::vec3(0.f), 1, 3);
  try {
    badGroup->NextCollectibleSpawnPosition();
    FAIL() << "no such group, no throw";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "BlockTestArena-Stage2 Arena's currentSpawnPositionData bigger then arena");
  }
}

// The rotation belongs to the spot handed out last and does not advance the area. Before the first
// spot and after the last there is none, and (1, 1, 1) is returned instead.
TEST_F(SpawnAreaTest, RotationOfTheSpotHandedOutLast) {
  auto* area = Area("BlockTestArena-Stage2", glm::vec3(0.f));
  EXPECT_EQ(area->NextCollectibleSpawnRotation(), glm::vec3(1.f)) << "nothing handed out yet";
  area->NextCollectibleSpawnPosition();
  EXPECT_EQ(area->NextCollectibleSpawnRotation(), glm::vec3(0.f)) << "plain spots stand straight";
  Drain(area);
  EXPECT_EQ(area->NextCollectibleSpawnRotation(), glm::vec3(1.f));
}

TEST(GridSpawnPositionGeneratorTest, LaysOutTheGridOnTopOfTheBox) {
  GridSpawnPositionBounds bounds;
  bounds.bounds = {{0.f, 0.f, 0.f}, {8.f, 1.5f, 4.f}};
  bounds.xGrid = 4;
  bounds.zGrid = 2;
  // Moves each point from its cell's corner. Cells are 8 / 4 = 2 wide and 4 / 2 = 2 deep, so x
  // runs 0.5, 2.5, 4.5, 6.5 and z is 0.5 or 2.5. The height is the top of the box, 1.5.
  bounds.additionalPosition = {0.5f, 0.5f};
  GridSpawnPositionGenerator generator(bounds);
  generator.GenerateSpawnPoints();
  std::set<Key> got;
  for (auto p : generator.SpawnPositions) got.insert(KeyOf(p));
  std::set<Key> expected;
  for (float x : {0.5f, 2.5f, 4.5f, 6.5f})
    for (float z : {0.5f, 2.5f}) expected.insert(KeyOf({x, 1.5f, z}));
  EXPECT_EQ(got, expected);
}

TEST_F(SpawnAreaTest, TheRayGeneratorKeepsPointsWhereAWholeBlockLiesOnOpenGround) {
  auto box = [](const char* name, int layer, glm::vec3 at, glm::vec3 size) {
    auto* go = engine::GameObject::Create(name);
    go->layer = layer;
    go->transform()->SetPosition(at);
    go->AddComponent<engine::BoxCollider>()->SetSize(size);
  };
  // Ground from x = 0 to 6; an obstacle over x 4 to 6.
  box("Ground", content::kGroundLayer, {3.f, -0.5f, 0.5f}, {6.f, 1.f, 1.f});
  box("Wall", content::kObstacleLayer, {5.f, 0.5f, 0.5f}, {2.f, 1.f, 1.f});
  RaySpawnPositionBounds bounds;
  // Candidates lie at x 0.5, 1.5 and so on to 7.5. Those at 4.5 and 5.5 meet the wall, and 6.5 and
  // 7.5 have no ground below. The rest sit on the ground's top face at height 0.
  bounds.bounds = {{0.f, -1.f, 0.f}, {8.f, 0.f, 1.f}};
  bounds.xIncrease = 1.f;
  bounds.zIncrease = 1.f;
  bounds.additionalPosition = {0.5f, 0.5f};
  RaySpawnPositionGenerator generator(bounds);
  generator.GenerateSpawnPoints();
  std::vector<float> xs;
  for (auto p : generator.SpawnPositions) {
    xs.push_back(p.x);
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_FLOAT_EQ(p.z, 0.5f);
  }
  EXPECT_EQ(xs, (std::vector<float>{0.5f, 1.5f, 2.5f, 3.5f})) << "not on the wall, not off the edge";

  // A spacing this fine is refused outright: the generator yields no points instead of a dense
  // set.
  bounds.xIncrease = 0.2f;
  RaySpawnPositionGenerator tooFine(bounds);
  tooFine.GenerateSpawnPoints();
  EXPECT_TRUE(tooFine.SpawnPositions.empty());
}

}  // namespace
}  // namespace blocks_test
