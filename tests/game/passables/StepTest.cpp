/*
 * Checks when a bridge step, ladder rung, end stair or escalator step accepts a block from a
 * runner, and whether its blocker then lets that runner through. Most tests build one step with
 * MakeStep and call Activate directly with a colour, body, move direction and block count, so no
 * real stack is involved. The outcome is read from the return value, the step's colour and the
 * collision pair between body and blocker. The bridge walk at the end uses real blocks and
 * movement instead.
 */
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/core/VectorMath.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/world/LadderBlocker.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/CollectiblePlacer.h"
#include "game/gameplay/world/EndStairPlacer.h"
#include "game/gameplay/world/EscalatorCollectiblePlacer.h"
#include "game/gameplay/world/LadderCollectiblePlacer.h"
#include "tests/game/passables/PassableFixture.h"

namespace passables_test {
namespace {

using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::Placers::CollectiblePlacer;
using Kvh::Entity::Collectibles::Placers::EndStairPlacer;

constexpr engine::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr engine::Color kBlue{0.f, 0.f, 1.f, 1.f};
const glm::vec3 kForward{0.f, 0.f, 1.f};
const glm::vec3 kBack{0.f, 0.f, -1.f};

// The walker is the player on the centre line, used for the bridge walk. The two AIs wait 5 units
// to either side until a single-step test moves them.
struct StepTest : PassableWorld {
  CharacterPassableHandler* runner = nullptr;
  CharacterPassableHandler* other = nullptr;
  CharacterPassableHandler* walker = nullptr;

  void SetUp() override {
    PassableWorld::SetUp();
    BuildScene(2);
    walker = AddRunner(true, {0.f, 0.f, -2.f});
    runner = AddRunner(false, {5.f, 0.f, -5.f});
    other = AddRunner(false, {-5.f, 0.f, -5.f});
    world.Step();
  }

  engine::Collider* Body(CharacterPassableHandler* r) const { return Controller(r); }
  // Held means that body and blocker still collide. That is also the state before any activation,
  // so true can mean untouched as well as closed, while false shows that the pair was opened.
  static bool Held(CharacterPassableHandler* r, CollectiblePlacer* step) {
    return !engine::Physics::GetIgnoreCollision(Controller(r), step->blocker.get());
  }

  // A lone step of kind T at `position`, its reference facing `refForward`.
  template <class T>
  T* MakeStep(glm::vec3 position, glm::quat refRotation = engine::QuatIdentity()) {
    // Blocker and Ref are given no position of their own, so they sit at the step's position and
    // the tests can place runners relative to that.
    T* step = nullptr;
    engine::BuildScope([&] {
      auto* g = engine::GameObject::Create("Step");
      g->transform()->SetPosition(position);
      step = g->AddComponent<T>();
      auto* box = g->AddComponent<engine::BoxCollider>();
      box->SetIsTrigger(true);
      step->trigger = box;
      step->renderer = g->AddComponent<engine::MeshRenderer>();
      auto* wall = engine::GameObject::Create("Blocker", g->transform());
      step->blocker = wall->AddComponent<engine::BoxCollider>();
      auto* ref = engine::GameObject::Create("Ref", g->transform());
      ref->transform()->SetLocalRotation(refRotation);
      step->collisionIgnoreRef = ref->transform();
    });
    world.Step();
    return step;
  }
  void Stand(CharacterPassableHandler* r, glm::vec3 position) { r->transform()->SetPosition(position); }
};

// Ordinary steps: placed only moving forward from behind the reference point.
TEST_F(StepTest, OrdinaryStepDirectionTable) {
  // The slant row shows how far to the side still counts as behind: (0.9, 0, -0.45) is about 1.006
  // long, so its direction has a dot of about -0.45 with forward, some 63 degrees off straight
  // behind. Level with the reference the dot is 0 and nothing is placed. A refusal still opens the
  // blocker, except when only the block is lacking.
  struct Row {
    const char* name;
    glm::vec3 offset;  // runner position relative to the step's reference
    glm::vec3 move;
    int carried;
    bool placed;
    bool held;
  } rows[] = {
      {"forward from behind", {0, 0, -1}, kForward, 3, true, false},
      {"forward from behind at a slant", {0.9f, 0, -0.45f}, kForward, 1, true, false},
      {"forward, level with the reference", {1, 0, 0}, kForward, 3, false, false},
      {"forward, ahead of the reference", {0, 0, 0.5f}, kForward, 3, false, false},
      {"on the reference point", {0, 0, 0}, kForward, 3, false, false},
      {"walking down", {0, 0, -1}, kBack, 3, false, false},
      {"forward without blocks", {0, 0, -1}, kForward, 0, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new step per row brings a new blocker, so a pair opened in one row cannot carry over to
    // the next.
    auto* step = MakeStep<CollectiblePlacer>({0, 0, 3});
    int placedEvents = 0;
    step->OnPlaced.Add([&] { ++placedEvents; });
    Stand(runner, glm::vec3(0, 0, 3) + row.offset);
    EXPECT_EQ(step->Activate(kRed, Body(runner), row.move, row.carried), row.placed);
    EXPECT_EQ(placedEvents, row.placed ? 1 : 0);
    EXPECT_EQ(Held(runner, step), row.held);
    EXPECT_EQ(step->renderer->enabled(), row.placed) << "hidden until first placed";
    EXPECT_TRUE(ColorsEqual(step->Color(), row.placed ? kRed : engine::Color::white()));
    EXPECT_TRUE(Held(other, step)) << "another runner's pair is untouched";
  }
}

TEST_F(StepTest, PlacedStepTweensToTheColourAndIsNotPlacedTwiceByTheSameColour) {
  auto* step = MakeStep<CollectiblePlacer>({0, 0, 3});
  Stand(runner, {0, 0, 2});
  ASSERT_TRUE(step->Activate(kRed, Body(runner), kForward, 2));
  world.StepSeconds(0.1f);
  // Color() is red right after placing, but the material fades: its green runs from 1 in white to
  // 0 in red.
  const engine::Color midway = step->renderer->material()->color();
  EXPECT_GT(midway.g, 0.05f) << "still on its way from white";
  world.StepSeconds(0.3f);
  EXPECT_TRUE(ColorsEqual(step->renderer->material()->color(), kRed));

  // Same colour again, even without blocks: nothing happens, the blocker stays open.
  EXPECT_FALSE(step->Activate(kRed, Body(runner), kForward, 0));
  EXPECT_FALSE(Held(runner, step));

  // Another colour takes the step over.
  Stand(other, {0, 0, 2});
  EXPECT_TRUE(step->Activate(kBlue, Body(other), kForward, 1));
  world.StepSeconds(0.5f);
  EXPECT_TRUE(ColorsEqual(step->renderer->material()->color(), kBlue));
}

TEST_F(StepTest, LadderRungFollowsTheClimbDirectionAndMarksTheStopPoint) {
  // Turning -90 degrees about x points the reference's forward axis from +z to +y, so climbing is
  // moving forward.
  const glm::quat up = engine::Euler(-90.f, 0.f, 0.f);
  auto* rung = MakeStep<LadderCollectiblePlacer>({0, 3, 0}, up);
  rung->blocker->gameObject()->AddComponent<LadderBlocker>();
  world.Step();
  EXPECT_TRUE(rung->IsLadder());
  Stand(runner, {0, 5, 0});  // position plays no part on a ladder
  EXPECT_FALSE(rung->Activate(kRed, Body(runner), {0, -1, 0}, 3)) << "sliding down";
  EXPECT_FALSE(Held(runner, rung));

  EXPECT_FALSE(rung->Activate(kRed, Body(runner), {0, 1, 0}, 0)) << "no block to spend";
  EXPECT_TRUE(Held(runner, rung));
  // The mark is the blocker's position, here (0, 3, 0). Zero stands for no mark, so a rung at the
  // origin could not show the difference.
  EXPECT_EQ(Path(runner)->markedStopPoint, rung->blocker->transform()->position());

  EXPECT_TRUE(rung->Activate(kRed, Body(runner), {0, 1, 0}, 1));
  EXPECT_FALSE(Held(runner, rung));
  EXPECT_EQ(Path(runner)->markedStopPoint, glm::vec3(0.f)) << "released again";
}

TEST_F(StepTest, EndStairTable) {
  auto* stair = MakeStep<EndStairPlacer>({0, 0, 3});
  auto* ground = engine::GameObject::Create("StairGround")->AddComponent<engine::BoxCollider>();
  stair->ground = ground;
  // The cosine is about 0.242 and the matching sideways part about 0.970, which keeps the move at
  // unit length.
  const float c = std::cos(glm::radians(76.f));  // dot just below 0.25
  struct Row {
    const char* name;
    glm::vec3 move;
    int carried;
    bool placed, held, dropsThrough;
  } rows[] = {
      {"squarely up", kForward, 2, true, false, false},
      {"at a steep angle", {std::sqrt(1 - c * c), 0, c}, 2, false, true, false},
      {"without blocks", kForward, 0, false, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // All rows share one stair and one runner, so both pairs are closed again first; otherwise the
    // blocker opened by the first row would still be open in the second. The stair's red colour is
    // not reset.
    engine::Physics::IgnoreCollision(Body(runner), stair->blocker.get(), false);
    engine::Physics::IgnoreCollision(Body(runner), ground, false);
    EXPECT_EQ(stair->Activate(kRed, Body(runner), row.move, row.carried), row.placed);
    EXPECT_EQ(Held(runner, stair), row.held);
    EXPECT_EQ(engine::Physics::GetIgnoreCollision(Body(runner), ground), row.dropsThrough);
    if (row.placed) {
      EXPECT_FALSE(stair->Activate(kRed, Body(runner), kForward, 2)) << "its colour already";
      EXPECT_FALSE(Held(runner, stair));
    }
  }
}

TEST_F(StepTest, EscalatorStepIgnoresDirection) {
  auto* step = MakeStep<EscalatorCollectiblePlacer>({0, 0, 3});
  Stand(runner, {0, 0, 5});  // ahead of it, walking back
  // Wrong side and wrong direction, both refused by an ordinary step, yet one block is enough
  // here.
  EXPECT_TRUE(step->Activate(kRed, Body(runner), kBack, 1));
  EXPECT_FALSE(Held(runner, step));
  EXPECT_FALSE(step->Activate(kRed, Body(runner), kBack, 0)) << "own colour: walks on";
  EXPECT_FALSE(Held(runner, step));
  EXPECT_FALSE(step->Activate(kBlue, Body(other), kForward, 0)) << "another colour without blocks";
  EXPECT_TRUE(Held(other, step));
}

// Through the block stack and the engine's controller: a runner spends its
// blocks step by step and the step after its last block holds it.
TEST_F(StepTest, ARunnerWalkingUpABridgeSpendsOneBlockPerStepAndIsHeldWhenItRunsOut) {
  auto* bridge = Place(content::templates::kBridge, 0, {0, 0, 0});
  world.Step();
  auto steps = bridge->GetComponentsInChildren<CollectiblePlacer>();
  ASSERT_EQ(steps.size(), 6u);
  // Two blocks for six steps: the first two take the walker's colour and the third stays white
  // with its blocker closed.
  GiveBlocks(walker, 2);
  ASSERT_EQ(Stack(walker)->ballCount(), 2);
  Walk(walker, {0, 0, 0.1f}, 80);

  EXPECT_EQ(Stack(walker)->ballCount(), 0);
  EXPECT_TRUE(ColorsEqual(steps[0]->Color(), walker->color));
  EXPECT_TRUE(ColorsEqual(steps[1]->Color(), walker->color));
  EXPECT_TRUE(ColorsEqual(steps[2]->Color(), engine::Color::white()));
  // The bounds pin down the stop: 0.4 short of the blocker's centre shows that the body did not
  // push in, and less than 1 short that it came right up to it.
  const float wall = steps[2]->blocker->transform()->position().z;
  EXPECT_LT(walker->transform()->position().z, wall - 0.4f) << "held by the third step's blocker";
  EXPECT_GT(walker->transform()->position().z, wall - 1.f);
  EXPECT_TRUE(Held(walker, steps[2]));
  EXPECT_TRUE(Held(runner, steps[0])) << "the placing opened the blocker for the walker only";

  // Walking back down passes the blockers freely.
  Walk(walker, {0, 0, -0.1f}, 40);
  EXPECT_LT(walker->transform()->position().z, 0.f);
}

}  // namespace
}  // namespace passables_test
