/*
 * Counts the registered blocks by taken, free and colour at three moments of a bonus race: two
 * seconds in, when the timer finishes, and just after the panel opens. The first count checks the
 * spawn, and the other two together check the thinning.
 */
#include <algorithm>

#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/BonusCollectibleSpawner.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/ICollectiblePositionHolder.h"
#include "tests/game/bonus/BonusFixture.h"

namespace {

using Kvh::Entity::Collectibles::BonusCollectibleSpawner;
using Kvh::Entity::Collectibles::CollectibleBase;
using Kvh::Entity::Collectibles::CollectibleSpawnerBase;

struct BlockCount {
  int taken = 0;
  int free = 0;
  int otherColour = 0;
};

BlockCount CountBlocks() {
  BlockCount n;
  const auto& player = Kvh::DataHolders::ColorHolder::PlayerMaterials.front();
  for (const auto& e : CollectibleSpawnerBase::_collectibles) {
    auto* b = dynamic_cast<CollectibleBase*>(e.collectible.get());
    if (!b) continue;
    (b->IsTaken ? n.taken : n.free)++;
    // StartColor is compared rather than the current colour, so a block that has been recoloured
    // since still counts by its origin.
    if (!Kvh::Entity::Collectibles::ColorsEqual(b->StartColor(), player->atlasColor)) ++n.otherColour;
  }
  return n;
}

// The bonus level spawns one set of blocks, all in the player's colour, and
// when its timer runs out keeps the taken ones and tops them up to twenty
// with free ones (none once sixteen are taken).
TEST_F(BonusSceneTest, PlayerBlocksOnlyThinnedWhenTheTimerEnds) {
  ASSERT_NO_FATAL_FAILURE(LoadBonus(::GameState::Bonus));
  ASSERT_NE(engine::FindObjectOfType<BonusCollectibleSpawner>(), nullptr);
  StartRace();
  world.StepSeconds(2.f);
  const BlockCount start = CountBlocks();
  auto* spawner = engine::FindObjectOfType<BonusCollectibleSpawner>();
  ASSERT_FALSE(spawner->Holders.empty());
  EXPECT_EQ(start.taken + start.free, spawner->Holders[0]->CollectibleCountForEachPlayer())
      << "one full set, the player's, on the first area";
  EXPECT_EQ(start.otherColour, 0) << "no blocks for the other runners";
  BlockCount atEnd;
  // The snapshot is taken inside the event because the number of free blocks to expect depends on
  // what was taken at that moment.
  UIBonusTimer::OnTimerFinished.Add([&] { atEnd = CountBlocks(); });
  ASSERT_TRUE(StepToPanel());
  world.Step(2);
  const BlockCount after = CountBlocks();
  // With 12 taken and 30 free, 8 stay; with 16 taken none stay, although 20 - 16 would leave room
  // for 4.
  const int keptFree = atEnd.taken >= 16 ? 0 : std::min(atEnd.free, 20 - atEnd.taken);
  EXPECT_EQ(after.free, keptFree) << "taken at the end: " << atEnd.taken;
}

}  // namespace
