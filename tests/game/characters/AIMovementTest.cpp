/*
 * Sends one AI runner along paths from a scanned A* graph and checks its pace, its arrival, failed
 * and superseded answers, and the pause while the player is being revived. SetUp lays the floor
 * and a wall and scans them; Build saves the level, spawns the runner and starts the race. A test
 * then gives a target with UpdateTarget and steps the world, since the path comes as a later
 * answer, while `jobsDone` counts the arrivals.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "content/endstage/EndStage.h"
#include "content/templates/Runners.h"
#include "engine/core/Log.h"
#include "engine/nav/AstarPath.h"
#include "engine/nav/Path.h"
#include "engine/nav/PathModifier.h"
#include "engine/nav/Seeker.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Slider.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/AStarPathCreator.h"
#include "game/gameplay/characters/AiSliderSpeed.h"
#include "game/results/PlayerLevelEndBehaviour.h"
#include "game/results/ReviveCanvas.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Actions::Movement::AIMovement;
using Kvh::Actions::Movement::AiSliderSpeed;
using Kvh::Entity::Environment::LevelEnd::PlayerLevelEndBehaviour;

namespace {

// Rewrites every answer the runner's seeker gets.
struct RewritingModifier : engine::PathModifier {
  // Set this before the first answer arrives: Apply calls it unchecked, and calling an empty
  // std::function throws.
  std::function<void(engine::Path&)> rewrite;
  void Apply(engine::Path& p) override { rewrite(p); }
};

struct AIMovementTest : RunnerTest {
  // The wall covers x from -6 to 6 and z from -0.5 to 0.5, so the straight line between these two
  // points at x = 0 is blocked and a path has to go round one end.
  const glm::vec3 start{0, 0, -6}, goal{0, 0, 6};
  engine::AstarPath* astar = nullptr;
  engine::Slider* slider = nullptr;
  engine::GameObject* runner = nullptr;
  AIMovement* ai = nullptr;
  int jobsDone = 0;

  void SetUp() override {
    RunnerTest::SetUp();
    Floor();
    // A wall across the middle, open at both ends.
    Box("wall", {0, 1, 0}, {12, 2, 1}, content::kAStarBlockerLayer);
    astar = engine::GameObject::Create("astar")->AddComponent<engine::AstarPath>();
    astar->walkableMask = engine::LayerMask::GetMask("Ground");
    astar->obstacleMask = engine::LayerMask::GetMask("A* Blocker");
    // The scan comes last because the graph is made from the colliders and masks present at that
    // moment; a wall added later would not be in it.
    ASSERT_TRUE(astar->Scan());
  }
  // The scene's AI speed slider (0 to `max`), then one AI runner at the saved level.
  void Build(int level, float max = 1.f, bool withSlider = true,
             std::function<void(engine::GameObject*)> extra = nullptr) {
    // Saved before the runner exists, so its speed is worked out from this level and not from the
    // one a previous case left.
    Kvh::Save::SaveSystem::SetLevel(level);
    if (withSlider) {
      auto* s = engine::GameObject::Create("AiSpeed");
      slider = s->AddComponent<engine::Slider>();
      slider->SetMaxValue(max);
      s->SetActive(false);  // the scene's slider may be hidden
      s->AddComponent<AiSliderSpeed>()->slider = slider;
    }
    // `extra` runs in the same build scope as the spawn, so a test's modifier is on the runner
    // before the race starts and before any path is asked for.
    engine::BuildScope([&] {
      runner = Spawn(content::templates::kAIRunner, start);
      if (extra) extra(runner);
    });
    ai = runner->GetComponent<AIMovement>();
    ai->OnJobDone().Add([this] { ++jobsDone; });
    world.Step();
    StartRace();
  }
  glm::vec3 pos() const { return runner->transform()->position(); }
  // Returns false if there is no path after `frames` frames. A path already being walked also
  // counts, so this says nothing about a second request made on the way.
  bool PathArrives(int frames = 5) {
    return world.StepUntil([&] { return ai->path() != nullptr; }, frames);
  }
};

TEST_F(AIMovementTest, WalksAroundTheWallAtItsLevelSpeed) {
  struct Case {
    int level;
    float sliderMax;
    float speed;
  };
  // The speed grows with the level up to 0.2, which level 90 shares with level 60. The slider's
  // maximum caps it: level 60 gives 0.2 with a maximum of 1, but 0.15 with a maximum of 0.15.
  for (const Case c : {Case{0, 1.f, 0.125f}, Case{20, 1.f, 0.15f}, Case{60, 1.f, 0.2f}, Case{90, 1.f, 0.2f},
                       Case{60, 0.15f, 0.15f}}) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << ", slider up to " << c.sliderMax);
    // The cases share one fixture, so the count left by the previous runner has to go, or the
    // walking loop would end before its first step.
    jobsDone = 0;
    Build(c.level, c.sliderMax);
    EXPECT_FLOAT_EQ(ai->maxSpeed, c.speed);

    ai->UpdateTarget(goal);
    ASSERT_TRUE(PathArrives());
    // Two points would be just a start and an end; a way round the wall needs at least one corner
    // between them.
    ASSERT_GE(ai->path()->vectorPath.size(), 3u) << "a detour, not a straight line";
    float planned = 0.f;
    for (size_t i = 1; i < ai->path()->vectorPath.size(); ++i)
      planned += glm::distance(ai->path()->vectorPath[i], ai->path()->vectorPath[i - 1]);

    float walked = 0.f;
    int frames = 0;
    glm::vec3 last = pos();
    // The frame limit keeps a stuck runner from hanging the test; the check for one finished job
    // after the loop then fails.
    while (jobsDone == 0 && frames < 3000) {
      world.Step();
      ++frames;
      const glm::vec3 now = pos();
      // Measured on the floor plane, so settling onto the ground does not count as walking.
      const float step = glm::length(glm::vec2(now.x - last.x, now.z - last.z));
      walked += step;
      last = now;
      // On the first straight leg each frame covers the level speed exactly
      // (distance per frame at 60 frames per second).
      if (frames >= 3 && frames <= 20) {
        EXPECT_NEAR(step, c.speed, c.speed * 0.01f) << "frame " << frames;
      }
      // The bounds are the wall's half sizes and are compared with the runner's centre, so its
      // body may still brush the wall.
      EXPECT_FALSE(std::abs(now.x) < 6.f && std::abs(now.z) < 0.5f) << "inside the wall at frame " << frames;
    }
    ASSERT_EQ(jobsDone, 1);
    EXPECT_EQ(ai->path(), nullptr);
    EXPECT_LT(glm::length(glm::vec2(pos().x - goal.x, pos().z - goal.z)), 1.5f);
    // Along the planned route (less the corners cut within a waypoint's reach),
    // at nearly full pace the whole way: only grazing the wall's ends slows it.
    EXPECT_NEAR(walked, planned, 2.f);
    // At level 0 this asks for more than 0.125 * 60 * 0.93, about 6.98 units per second, against a
    // full pace of 7.5.
    EXPECT_GT(walked / (frames * world.dt()), c.speed * 60.f * 0.93f);
    // Both go at once, so the next case's runner and slider are not found beside the old ones.
    engine::DestroyImmediate(runner);
    engine::DestroyImmediate(slider->gameObject());
  }
}

TEST_F(AIMovementTest, ReachingTheEndRaisesJobDoneOnce) {
  Build(0);
  EXPECT_EQ(ai->Target(), glm::vec3(0.f)) << "no target yet";
  EXPECT_FALSE(ai->target.has_value());
  // Three units along the start's own side of the wall: about 24 frames at 0.125 per frame, well
  // within the 600 allowed.
  const glm::vec3 near{3, 0, -6};
  ai->UpdateTarget(near);
  EXPECT_EQ(ai->Target(), near);
  ASSERT_TRUE(world.StepUntil([&] { return jobsDone > 0; }, 600));
  // Neither the time after the arrival nor removing a path that is already gone may raise the
  // event a second time.
  world.StepSeconds(1.f);
  ai->RemovePath();
  EXPECT_EQ(jobsDone, 1);
  EXPECT_EQ(ai->path(), nullptr);
  const glm::vec3 stopped = pos();
  world.StepSeconds(0.5f);
  EXPECT_LT(glm::distance(pos(), stopped), 0.05f) << "without a path the runner slows to a stop";
}

TEST_F(AIMovementTest, FailedAnswerKeepsThePathBeingWalked) {
  Build(0);
  ai->UpdateTarget(goal);
  ASSERT_TRUE(PathArrives());
  auto walking = ai->path();
  world.StepSeconds(0.3f);
  ai->UpdateTarget({500, 0, 500});  // off the graph: answered with an error
  // The index goes back to 0 with the request itself, before any answer, while the old path stays
  // in place.
  EXPECT_EQ(ai->currentWayPoint, 0);
  const glm::vec3 before = pos();
  world.Step(5);
  EXPECT_EQ(ai->path(), walking);
  // Five frames at 0.125 make 0.625 units at full pace, so 0.3 leaves room for a turn but not for
  // a stop.
  EXPECT_GT(glm::distance(pos(), before), 0.3f) << "still walking the old path";
}

// Both requests are made in the same frame with ends 16 units apart, so a last waypoint within
// half a unit of `right` cannot come from the first request.
TEST_F(AIMovementTest, OnlyTheLatestRequestIsAnswered) {
  Build(0);
  const glm::vec3 left{-8, 0, -6}, right{8, 0, -6};
  ai->UpdateTarget(left);
  ai->UpdateTarget(right);
  ASSERT_TRUE(PathArrives());
  EXPECT_LT(glm::distance(ai->path()->vectorPath.back(), right), 0.5f);
  world.Step(5);
  EXPECT_LT(glm::distance(ai->path()->vectorPath.back(), right), 0.5f) << "the superseded answer never lands";
}

TEST_F(AIMovementTest, WaypointsCountOnTheFloorPlane) {
  // One waypoint half a unit aside but far above: reached at once.
  Build(0, 1.f, true, [](engine::GameObject* g) {
    // The waypoint is about 3.04 units away in space but 0.5 on the floor plane, so a distance
    // that included height would not count it as reached.
    g->AddComponent<RewritingModifier>()->rewrite = [](engine::Path& p) {
      p.vectorPath = {p.startPoint + glm::vec3(0.5f, 3.f, 0.f)};
    };
  });
  ai->UpdateTarget(goal);
  ASSERT_TRUE(PathArrives());
  const glm::vec3 before = pos();
  world.Step();
  EXPECT_EQ(jobsDone, 1);
  EXPECT_LT(glm::distance(pos(), before), 1e-4f) << "no step on the frame the path ends";
}

// An answer with an empty list gives nothing to walk to, and it must not pass for an arrival
// either, so the count stays at 0.
TEST_F(AIMovementTest, AnswerWithoutWaypointsLeavesTheRunnerStanding) {
  Build(0, 1.f, true, [](engine::GameObject* g) {
    g->AddComponent<RewritingModifier>()->rewrite = [](engine::Path& p) { p.vectorPath.clear(); };
  });
  ai->UpdateTarget(goal);
  world.StepSeconds(0.5f);
  EXPECT_LT(glm::distance(pos(), start), 0.05f);
  EXPECT_EQ(jobsDone, 0);
}

// The player drops into a fall zone under the floor: the revive screen
// opens and the AI waits; the player's revive lets it go on.
TEST_F(AIMovementTest, RevivePauseStandsStillAndResumes) {
  Spawn(content::endstage::kFallZone, {0, -20, 0});
  auto* player = Spawn(content::templates::kPlayerRunner, {15, 0, 15});
  Build(0);
  // Moves the player straight down to the fall zone's height; the three frames give the physics
  // time to report the contact.
  auto fall = [&] {
    player->transform()->SetPosition({15, -20, 15});
    world.Step(3);
  };
  int screens = 0, returns = 0;
  PlayerLevelEndBehaviour::OnReviveScreen.Add(player, [&](bool) { ++screens; });
  PlayerLevelEndBehaviour::OnReturnFromRevive.Add(player, [&] { ++returns; });
  ai->UpdateTarget(goal);
  ASSERT_TRUE(PathArrives());
  world.StepSeconds(0.3f);
  fall();
  ASSERT_EQ(screens, 1);
  world.StepSeconds(0.3f);  // slows to a stop through the smoothing
  const glm::vec3 held = pos();
  world.StepSeconds(0.5f);
  EXPECT_LT(glm::distance(pos(), held), 0.01f);
  EXPECT_NE(ai->path(), nullptr) << "the path is kept";

  ReviveCanvas::OnReviveChoice(true);
  ASSERT_EQ(returns, 1);
  world.StepSeconds(0.3f);
  EXPECT_GT(glm::distance(pos(), held), 1.f);

  // In the snow race the AI does not wait.
  Kvh::Save::SaveSystem::SetSnowRace(1);
  // The revive screen opens as before, but with the snow race saved as 1 the same fall leaves the
  // AI's waiting flag off.
  fall();
  ASSERT_EQ(screens, 2);
  EXPECT_FALSE(ai->shouldWaitForPlayer);
}

TEST_F(AIMovementTest, MissingPartsLeaveTheRunnerStanding) {
  engine::Log::Clear();
  Build(0, 1.f, /*withSlider=*/false);
  ai->UpdateTarget(goal);
  world.StepSeconds(0.5f);
  EXPECT_LT(glm::distance(pos(), start), 0.05f);
  // Half a second is many frames, yet the missing slider is reported once and not on each of them.
  EXPECT_EQ(engine::Log::Count("no AI speed slider"), 1);

  // Without a seeker every request is refused with an error.
  engine::DestroyImmediate(runner->GetComponent<engine::Seeker>());
  // Cleared by hand as well, so the runner holds no reference to the destroyed component when the
  // requests come.
  ai->_seeker = nullptr;
  ai->UpdateTarget(goal);
  ai->UpdateTarget(goal);
  EXPECT_EQ(engine::Log::Count("You should attach AStarPathCreator component if you want to use AStarPathfinding."), 2);
}

TEST_F(AIMovementTest, PathCreatorPostProcessesAfterTheRequesterHearsBack) {
  auto* g = engine::GameObject::Create("requester");
  engine::PathModifier* modifier = nullptr;
  Kvh::PathFinding::AStarPathCreator* creator = nullptr;
  engine::BuildScope([&] {
    auto* m = g->AddComponent<RewritingModifier>();
    // The extra point shows the order: if the requester hears 4 waypoints, the creator's stored
    // list ends with 5, the last being this one.
    m->rewrite = [](engine::Path& p) { p.vectorPath.push_back({0, 0, 99}); };
    modifier = m;
    creator = g->AddComponent<Kvh::PathFinding::AStarPathCreator>();
  });
  ASSERT_EQ(creator->_modifiers.size(), 1u);
  EXPECT_EQ(creator->_modifiers[0].get(), modifier);
  size_t heard = 0;
  creator->CreateABPath(start, goal, [&](engine::Path& p) { heard = p.vectorPath.size(); });
  ASSERT_TRUE(world.StepUntil([&] { return heard > 0; }, 5));
  ASSERT_EQ(creator->lastCompletedVectorPath.size(), heard + 1);
  EXPECT_EQ(creator->lastCompletedVectorPath.back(), glm::vec3(0, 0, 99));
}

}  // namespace
