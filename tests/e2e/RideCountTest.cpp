#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/Autoplay.h"
#include "content/Content.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Settings.h"
#include "engine/testing/World.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/PassableLift.h"

namespace {

using Kvh::Actions::Movement::PathMovementBase;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kind = PathMovementBase::PathMovementType;

// Watches every runner's path mover at the end of each frame, apart from
// the events the autoplay counts by: a ride has ended when the mover stops
// riding with its path finished (a given-up climb never finishes it).
struct RideWatcher {
  std::map<const PathMovementBase*, bool> riding;
  app::RideCounts seen;
  // Lifts carry runners in a car, not on the runner's own path: a boarding
  // is a stage change into a lift, and at most one ride may end per boarding.
  std::map<const CharacterPassableHandler*, int> stage;
  int liftBoardings = 0;

  void Frame() {
    for (CharacterPassableHandler* runner : engine::FindObjectsOfType<CharacterPassableHandler>(true)) {
      auto [it, fresh] = stage.try_emplace(runner, runner->StageIndex());
      if (!fresh && runner->StageIndex() > it->second && dynamic_cast<PassableLift*>(runner->activatedLastPassable()))
        ++liftBoardings;
      it->second = runner->StageIndex();
    }
    for (PathMovementBase* mover : engine::FindObjectsOfType<PathMovementBase>(true)) {
      bool& was = riding[mover];
      const bool now = mover->IsRiding();
      if (was && !now && mover->isPathFinished) {
        switch (mover->pathType) {
          case Kind::Ladder: ++seen.ladder; break;
          case Kind::Slider: ++seen.slide; break;
          case Kind::Tramboline: ++seen.trampoline; break;
          case Kind::Lift: ++seen.lift; break;
          default: break;
        }
      }
      was = now;
    }
  }
};

struct Case {
  const char* arena;  // what the level's arena has
  int savedLevel;     // zero-based level that plays it
};

// On the game's arenas with ladders, a slide, a trampoline and a lift, each
// ride the runners end counts once in the level's line: a ladder once for
// its climb (its top and its edge climb both end the ride), a given-up climb
// not at all, a lift at most once per runner that stepped in.
TEST(RideCount, EveryEndedRideCountsOnceInTheLevelsLine) {
  const Case cases[] = {{"2 (ladder)", 1}, {"6 (slide)", 5}, {"9 (trampoline, lift)", 8}};
  int total = 0, lifts = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arena);
    engine::testing::World world{engine::testing::WorldOptions{.seed = 4, .contentDir = content::ContentDir()}};
    content::RegisterAll();
    engine::Settings::Set("probe.url", "");
    Kvh::Save::SaveSystem::SetLevel(c.savedLevel);
    RideWatcher watcher;
    engine::Application::AddSystem(engine::FramePhase::EndOfFrame, "test.rides", [&] { watcher.Frame(); });
    app::Autoplay autoplay(app::Autoplay::Options{.levels = 1});
    const auto reports = autoplay.Run();
    ASSERT_EQ(reports.size(), 1u);
    const app::LevelReport& r = reports[0];
    EXPECT_EQ(r.level, c.savedLevel + 1) << r.Line();
    EXPECT_EQ(r.rides.ladder, watcher.seen.ladder) << r.Line();
    EXPECT_EQ(r.rides.slide, watcher.seen.slide) << r.Line();
    EXPECT_EQ(r.rides.trampoline, watcher.seen.trampoline) << r.Line();
    EXPECT_LE(r.rides.lift, watcher.liftBoardings) << r.Line();
    const std::string rides = "rides ladder " + std::to_string(r.rides.ladder) + " slide " +
                              std::to_string(r.rides.slide) + " lift " + std::to_string(r.rides.lift) +
                              " trampoline " + std::to_string(r.rides.trampoline) + "  ";
    EXPECT_NE(r.Line().find(rides), std::string::npos) << r.Line();
    total += watcher.seen.ladder + watcher.seen.slide + watcher.seen.trampoline;
    lifts += r.rides.lift;
  }
  // Not a vacuous comparison: the runners did ride, lifts too.
  EXPECT_GT(total, 0);
  EXPECT_GT(lifts, 0);
}

}  // namespace
