// The one-time castle recount of an installation's first run with castles,
// made by the level scene when it loads.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/core/SaveSystem.h"
#include "game/results/castle/EndStageCastleBaseSO.h"
#include "platform/Journal.h"
#include "tests/game/castlemap/CastleWorldsFixture.h"

namespace {

using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;
using Kvh::Unlockables::UnlockStatus;

struct RecountCase {
  const char* name;
  std::vector<int> complete;
  int selected;
  std::vector<int> unlocked;
  int selectedAfter;
  int worldEvents;  // "World_<n>_Complete" for n = 1..worldEvents
};

const RecountCase kRecounts[] = {
    // The selected skin's castle is unfinished, and no other owned skin
    // of the first world waits: the selection stays.
    {"fresh", {}, 0, {}, 0, 0},
    // The selected skin's castle is done: an owned skin of an unfinished
    // castle of the first world is taken.
    {"owned skin of an unfinished castle", {0, 1}, 0, {2, 3}, 2, 0},
    // Only the first world counts while the recount runs; its castles are
    // all done, so nothing is picked, but five complete castles make a world.
    {"first world done", {0, 1, 2, 3, 4}, 4, {5}, 4, 1},
    {"both worlds done", {0, 1, 2, 3, 4, 5, 6, 7}, 7, {}, 7, 2},
};

int WorldEvents(int n) {
  return static_cast<int>(
      platform::Journal::FindAll("publisher", "design-event",
                                 {{"custom1", "ShowScreen"}, {"custom2", "World_" + std::to_string(n) + "_Complete"}})
          .size());
}

}  // namespace

TEST_F(CastleWorldsTest, TheFirstRunRecountsCompletedCastlesAndPicksASkinOfAnUnfinishedOne) {
  for (const auto& c : kRecounts) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::DeleteAll();
    platform::Journal::Clear();
    for (int i : c.complete) EndStageCastleBaseSO::Load(i)->SetCastleCompleated(true);
    for (int i : c.unlocked)
      engine::PlayerPrefs::SetString(UnlockableObjectBase::SaveName(UnlockableType::Collectible, std::to_string(i)),
                                     "Unlocked");
    Select(c.selected);
    // A stale count from before castles were counted.
    Kvh::Save::SaveSystem::SetTotalCompletedCastle(37);
    // The level scene runs the recount when it loads.
    ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
    ASSERT_NO_FATAL_FAILURE(PlaceArea());
    EXPECT_EQ(Kvh::Save::SaveSystem::TotalCompletedCastle(), static_cast<int>(c.complete.size()));
    EXPECT_EQ(UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible), c.selectedAfter);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(CastleComplateChacker::kFirstPlayKey, 0), 1);
    for (int n = 1; n <= 3; ++n) EXPECT_EQ(WorldEvents(n), n <= c.worldEvents ? 1 : 0) << "world " << n;
    // The castles stand in the world of the skin selected by the recount.
    ASSERT_FALSE(Castles().empty());
    EXPECT_EQ(Castles().front()->GetCastleIndex(), c.selectedAfter / 4 * 4);

    // It runs once per installation: a later level counts nothing again.
    Kvh::Save::SaveSystem::SetTotalCompletedCastle(1);
    ASSERT_NO_FATAL_FAILURE(level_scene::Reload(world));
    EXPECT_EQ(Kvh::Save::SaveSystem::TotalCompletedCastle(), 1);
  }
}
