/*
 * Drives runners along ladders, lifts, slides, trampolines and zip lines, and checks when a ride
 * starts, how it moves and how it ends. Most tests place a template, put a runner at it, step the
 * world and read the runner's current action, animation state and position. Path ends are gathered
 * as pairs in a list that the helpers and tests share. Some tests skip the passable and hand a
 * straight path to the runner's movement component, setting the path before starting the action.
 * Many waits run past the expected end, to show that nothing fires twice or leaves a handler
 * behind.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/VectorMath.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/core/UIManager.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassablePath.h"
#include "game/gameplay/world/PassableTrigger.h"
#include "tests/game/passables/PassableFixture.h"

namespace passables_test {
namespace {

using Kvh::Core::ActionType;
using Type = PathMovementBase::PathMovementType;

// Holds the end reports of the recorded runners and the helpers that read a runner's ride state.
struct PathTest : PassableWorld {
  // One (abort, ladder) pair per path end: (true, false) is a ride given up, (false, true) a
  // ladder top where the edge climb follows, and (false, false) a plain finish.
  std::vector<std::pair<bool, bool>> reports;

  // The stick on its own screen-wide canvas, as the level scene holds it.
  static engine::Joystick* SceneStick(engine::Transform* parent = nullptr) {
    // With no parent the canvas sits at the root of the scene; with one, it becomes a sibling of
    // whatever else that parent holds.
    auto* canvas = engine::GameObject::Create("JoystickCanvas", parent);
    return engine::GameObject::Create("Joystick", canvas->transform())->AddComponent<engine::Joystick>();
  }
  void Record(CharacterPassableHandler* r) {
    // Call it once per runner: a second call would add another handler and double the reports.
    // Recorded runners share one list, so their pairs are not told apart.
    Path(r)->OnPathFinished.Add(runners->gameObject(), [this](bool abort, bool ladder) { reports.emplace_back(abort, ladder); });
  }
  static bool OnPath(CharacterPassableHandler* r) {
    auto* scheduler = r->GetComponent<Kvh::Core::IActionHandler>();
    // A runner with no current action counts as off the path.
    return scheduler->CurrentAction() && scheduler->CurrentAction()->Type() == ActionType::PathFollowMovement;
  }
  static engine::SplineComputer* Line(glm::vec3 from, glm::vec3 to) {
    auto* path = engine::GameObject::Create("Line")->AddComponent<engine::SplineComputer>();
    // A linear path between two points is as long as the distance between them, so the tests can
    // choose exact lengths.
    path->SetType(engine::SplineType::Linear);
    path->SetPoints(std::vector<glm::vec3>{from, to});
    return path;
  }
  static Kvh::Controllers::Playables::AnimationController* Animation(CharacterPassableHandler* r) {
    return r->GetComponent<Kvh::Controllers::Playables::AnimationController>();
  }
  static std::string State(CharacterPassableHandler* r) { return Animation(r)->CurrentStateInfo().name; }
  // A player facing a ladder in area 0 with blocks for three of its rungs.
  CharacterPassableHandler* PlayerAtLadder() {
    Place(content::templates::kLadder, 0, {0, 0, 5});
    // The ladder stands at z 5, so the player starts 0.4 in front of it, already facing +z. It has
    // no blocks for the first two frames; the climb can begin once GiveBlocks has run.
    auto* player = AddRunner(true, {0, 0, 4.6f});
    Record(player);
    world.Step(2);
    GiveBlocks(player, 3);
    world.Step(4);
    return player;
  }
};

// The player climbs with the stick, spends a block per rung, halts below the
// rung it cannot pay for, and gives the climb up by pulling down.
TEST_F(PathTest, LadderClimbHoldAndAbort) {
  BuildScene(2);
  auto* stick = SceneStick();
  auto* ladder = Place(content::templates::kLadder, 0, {0, 0, 5})->GetComponent<PassableLadder>();
  auto* player = AddRunner(true, {0, 0, 4.6f});
  // The same component that Path returns, cast because the stick belongs to the player's version.
  auto* path = dynamic_cast<PlayerPathMovement*>(Path(player));
  Record(player);
  world.Step(4);
  EXPECT_FALSE(OnPath(player)) << "no blocks: the ladder is ignored";
  // Turned away before the blocks are given, so that facing is the one condition still unmet.
  player->transform()->SetRotation(engine::Euler(0.f, 180.f, 0.f));
  GiveBlocks(player, 3);
  world.Step(4);
  EXPECT_FALSE(OnPath(player)) << "facing away: ignored";
  // A refused contact must not be remembered as a meeting, or turning round would no longer start
  // the climb.
  EXPECT_FALSE(player->HasInteracted(ladder));
  player->transform()->SetRotation(engine::QuatIdentity());
  world.Step(4);
  ASSERT_TRUE(OnPath(player)) << "entering facing the ladder with blocks starts the climb";
  EXPECT_EQ(path->joystick.get(), stick) << "the scene's stick";
  EXPECT_EQ(player->StageIndex(), 0) << "the ladder advances the stage at its exit";
  // The character controller is itself a collider, so it accounts for one of the two; the count
  // falls back to one after the climb.
  EXPECT_EQ(player->gameObject()->GetComponents<engine::Collider>().size(), 2u) << "the climb's trigger box";
  world.StepSeconds(0.2f);
  EXPECT_EQ(State(player), "Climb");
  EXPECT_FLOAT_EQ(player->transform()->position().y, 0.f) << "a stick at rest does not climb";

  stick->SetInput({0, 1});
  // Long enough to spend all three blocks and come to a halt, so the height read below is a
  // resting height.
  world.StepSeconds(2.5f);
  EXPECT_EQ(Stack(player)->ballCount(), 0) << "one block per rung";
  const float heldAt = player->transform()->position().y;
  EXPECT_GT(heldAt, 2.f);
  EXPECT_LT(heldAt, 4.f) << "halted below the fourth rung";
  // A zero vector means that no stop is marked. The halt sets the point and giving up clears it
  // again.
  EXPECT_NE(path->markedStopPoint, glm::vec3(0.f));

  stick->SetInput({0, 0});
  world.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(player->transform()->position().y, heldAt) << "a released stick holds";

  stick->SetInput({0, -1});
  world.StepSeconds(2.f);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(true, false)) << "given up";
  EXPECT_FALSE(OnPath(player)) << "walking freely again";
  EXPECT_TRUE(Controller(player)->enabled());
  EXPECT_EQ(path->markedStopPoint, glm::vec3(0.f));
  // The climb's trigger box is counted after one more frame, which gives its removal time to take
  // effect.
  world.Step();
  EXPECT_EQ(player->gameObject()->GetComponents<engine::Collider>().size(), 1u);
  EXPECT_FALSE(player->HasInteracted(ladder) && OnPath(player));
  world.StepSeconds(0.3f);
  EXPECT_EQ(State(player), "Idle") << "down from the climb without the edge climb";
}

// Where the screen switcher has the stick beside it, that one steers the
// climb, even with another stick elsewhere in the scene.
TEST_F(PathTest, TheStickBesideTheScreenSwitcherSteersTheClimb) {
  BuildScene(2);
  // Made before the stick beside the screen switcher, so taking the first stick in the scene would
  // be likely to pick the wrong one.
  auto* stray = SceneStick();
  auto* ui = engine::GameObject::Create("UI");
  engine::GameObject::Create("Screens", ui->transform())->AddComponent<::UIManager>();
  auto* beside = SceneStick(ui->transform());
  auto* player = PlayerAtLadder();
  ASSERT_TRUE(OnPath(player));
  EXPECT_EQ(dynamic_cast<PlayerPathMovement*>(Path(player))->joystick.get(), beside);
  // The two sticks pull opposite ways, so the direction of travel shows which one is read.
  stray->SetInput({0, -1});
  beside->SetInput({0, 1});
  world.StepSeconds(0.2f);
  EXPECT_GT(player->transform()->position().y, 1.f) << "pushed up: climbing";
}

TEST_F(PathTest, WithoutAStickTheClimbHoldsAndTheLackIsLogged) {
  BuildScene(2);
  auto* player = PlayerAtLadder();
  ASSERT_TRUE(OnPath(player));
  // The missing stick is reported but the climb still starts; it then acts as if the stick were at
  // rest.
  EXPECT_TRUE(engine::Log::Contains("Joystick could not found"));
  world.StepSeconds(1.f);
  EXPECT_FLOAT_EQ(player->transform()->position().y, 0.f);
  EXPECT_TRUE(OnPath(player)) << "held at the foot, not given up";
}

// A full climb: at the top the edge climb plays; its clip's end lifts the
// runner onto the top once and the exit trigger advances the stage. A later
// ladder given up goes down without the edge climb or a lift.
TEST_F(PathTest, LadderTopIsReachedOnceAndTheExitAdvancesTheStage) {
  BuildScene(2);
  Place(content::templates::kLadder, 0, {0, 0, 5});
  Place(content::templates::kLadder, 1, {0, 0, 5});
  auto* ai = AddRunner(false, {0, 0, 4.6f});
  Record(ai);
  world.Step(2);
  // Five blocks cover every rung of this ladder, so the climb does not halt on the way.
  GiveBlocks(ai, 5);
  ASSERT_TRUE(world.StepUntil([&] { return !reports.empty(); }, 300));
  EXPECT_EQ(reports[0], std::make_pair(false, true)) << "top reached: the edge climb plays";
  // Taken at the moment of the first report. The later comparison is exact, so the runner must
  // stay at this spot through the edge clip and then move once, by 2 up and 1 forward.
  const glm::vec3 top = ai->transform()->position();
  world.Step();
  EXPECT_EQ(State(ai), "ClimbEdge");

  int frames = 0;
  // The increment is never zero, so the report count alone decides; it is there to count checks.
  // The tolerance of 0.1 s absorbs the frame already stepped and rounding.
  ASSERT_TRUE(world.StepUntil([&] { return ++frames && reports.size() == 2; }, 300)) << "the edge clip ends";
  EXPECT_NEAR(static_cast<float>(frames) * world.dt(), Animation(ai)->CurrentStateInfo().length, 0.1f);
  EXPECT_EQ(reports[1], std::make_pair(false, false));
  EXPECT_EQ(ai->transform()->position(), top + glm::vec3(0, 2, 1)) << "lifted onto the top";
  EXPECT_FALSE(OnPath(ai));
  world.Step(4);
  EXPECT_EQ(ai->StageIndex(), 1) << "through the exit trigger";
  // Leaves time for a late clip end or a second pass through the exit trigger to show up as an
  // extra report or stage.
  world.StepSeconds(1.5f);
  EXPECT_EQ(reports.size(), 2u) << "one end report per ladder";
  EXPECT_EQ(ai->StageIndex(), 1) << "once per runner";
  EXPECT_EQ(Animation(ai)->OnAnimationEnd.Count(), 0u) << "no handler left behind";
  EXPECT_NE(State(ai), "ClimbEdge");

  // The second ladder, with blocks for one rung only: the AI halts, climbs
  // back down and gives up.
  reports.clear();
  // Area 1 starts 20 further along, so its ladder is at z 25 and the runner again stands 0.4 in
  // front.
  ai->transform()->SetPosition({0, 0, kAreaSpacing + 4.6f});
  // Adds the difference that brings the stack to one block: a runner still holding two is given
  // -1, and one with none is given 1.
  GiveBlocks(ai, 1 - Stack(ai)->ballCount());
  bool edgePlayed = false;
  ASSERT_TRUE(world.StepUntil([&] {
    // Looked at on each check, since an edge climb that came and went before the report would not
    // show in the final state.
    edgePlayed = edgePlayed || State(ai) == "ClimbEdge";
    return !reports.empty();
  }, 600));
  EXPECT_EQ(reports[0], std::make_pair(true, false)) << "given up";
  const glm::vec3 foot = ai->transform()->position();
  world.StepSeconds(1.5f);
  EXPECT_FALSE(edgePlayed);
  EXPECT_NE(State(ai), "ClimbEdge");
  EXPECT_EQ(reports.size(), 1u);
  // A lift onto the top would add 2 to the height, well over this margin.
  EXPECT_LT(ai->transform()->position().y, foot.y + 0.5f) << "no lift";
}

// Each ride reports the car's arrival once: an AI that rode before is not
// moved again when the car next reaches the far end.
TEST_F(PathTest, OneLiftRidePerLift) {
  BuildScene(3);
  auto* lift = Place(content::templates::kLift, 0, {0, 0, 5})->GetComponent<PassableLift>();
  auto* first = AddRunner(false, {0, 0, 5});
  // Kept well to the side, so that the first ride carries a single runner.
  auto* second = AddRunner(false, {-8, 0, -5});
  int arrivals = 0;
  lift->OnPathFinished.Add(runners->gameObject(), [&] { ++arrivals; });
  world.Step(4);
  // For a lift the stage goes up on boarding, a few frames in, and not when the car arrives.
  EXPECT_EQ(first->StageIndex(), 1);
  world.StepSeconds(2.5f);
  ASSERT_EQ(arrivals, 1);
  // The lift is at z 5, so the rider has been set down 2.5 beyond it.
  EXPECT_NEAR(first->transform()->position().z, 7.5f, 1e-4f) << "stepped off the car";
  world.StepSeconds(3.f);  // out of the trigger: the car comes back
  EXPECT_TRUE(lift->pathFollower->isReverse);

  second->transform()->SetPosition({0, 0, 5});
  world.StepSeconds(2.5f);
  world.StepSeconds(2.5f);
  // The car came down and went up again in between; the count rose by one, so the trip down is not
  // reported as an arrival.
  ASSERT_EQ(arrivals, 2);
  EXPECT_EQ(second->StageIndex(), 1);
  EXPECT_NEAR(second->transform()->position().z, 7.5f, 1e-4f);
  EXPECT_NEAR(first->transform()->position().z, 7.5f, 1e-4f) << "not moved by the second ride";
}

TEST_F(PathTest, ARideIsSetUpOncePerRide) {
  BuildScene(2);
  auto* slide = Place(content::templates::kSlide, 0, {0, 0, 5})->GetComponent<PassablePath>();
  auto* ai = AddRunner(false, {0, 0, -5});
  world.Step();
  auto* trigger = slide->GetComponentInChildren<Kvh::Entity::Passables::PassableTrigger>();
  // The template may bring handlers of its own, so the test compares against this count instead of
  // zero.
  const size_t before = Path(ai)->OnPathFinished.Count();
  // Repeats the same contact five times, as a runner lingering in the trigger might. The later
  // calls must neither add a handler nor raise the stage again.
  for (int i = 0; i < 5; ++i) ai->PassableInteract(trigger);
  EXPECT_TRUE(OnPath(ai));
  EXPECT_EQ(Path(ai)->OnPathFinished.Count(), before + 1) << "one path-finished handler";
  EXPECT_EQ(ai->StageIndex(), 1);
  world.StepSeconds(1.f);
  EXPECT_FALSE(OnPath(ai)) << "the slide ended";
  EXPECT_EQ(Path(ai)->OnPathFinished.Count(), before) << "the handler went with the ride";
}

// The expected speed is top / sqrt((rise + 1) / heightFactor), clamped between bottom and top.
// With a factor of 1.75, a rise of 0.75 gives 1.75 / 1.75 = 1 and so exactly top; a rise of 0
// gives more than top and is cut back; a rise of 3.75 gives about 0.61 of top. A rise of -1 makes
// the quotient zero and must end at top, while a factor of 0 must end at bottom, both without an
// infinite or undefined speed.
TEST_F(PathTest, TrampolineSpeedByHeight) {
  BuildScene(1);
  auto* ai = AddRunner(false, {0, 5, 0});
  world.Step();
  auto* path = Path(ai);
  const float top = path->maxSpeed, bottom = path->minSpeed;
  ASSERT_GT(top, bottom) << "the template gives path rides a top speed";
  struct Row {
    const char* name;
    float rise;
    float heightFactor;
    float expected;
  } rows[] = {
      {"at the start height", 0.f, 1.75f, top},
      {"0.75 above", 0.75f, 1.75f, top},
      {"3.75 above", 3.75f, 1.75f, engine::Mathf::Clamp(top / std::sqrt(4.75f / 1.75f), bottom, top)},
      {"one below: zero divisor", -1.f, 1.75f, top},
      {"no height factor", 2.f, 0.f, bottom},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ai->transform()->SetPosition({0, 5, 0});
    path->SetPath(Line({0, 5, 0}, {0, 5, 100}), Type::Tramboline);
    // Set after SetPath, so the row's value is the one in force when the ride starts.
    path->heightFactor = row.heightFactor;
    // Keeps the rider from being carried along the path, so the height is the row's own while the
    // speed is still worked out.
    path->canMove = false;
    // The ride starts at y 5 and the runner is raised afterwards, so the difference in height
    // equals the row's rise.
    path->StartAction();
    ai->transform()->SetPosition({0, 5 + row.rise, 0});
    world.Step();
    EXPECT_TRUE(std::isfinite(path->finalSpeed));
    EXPECT_NEAR(path->finalSpeed, row.expected, 1e-3f);
    EXPECT_TRUE(std::isfinite(path->distanceTravelled));
    // Ends this ride so that the next row starts from a fresh one on the same runner.
    path->CancelAction();
  }
}

TEST_F(PathTest, APathNoLongerThanTheThresholdFinishesOnItsFirstFrame) {
  BuildScene(1);
  auto* ai = AddRunner(false, {0, 0, 0});
  Record(ai);
  world.Step();
  // The whole path is 0.4 long, so the ride is within reach of its end before it moves. It must
  // still report a normal finish, once.
  Path(ai)->SetPath(Line({0, 0, 0}, {0, 0, 0.4f}), Type::Slider);
  Path(ai)->StartAction();
  world.Step();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], std::make_pair(false, false));
}

// The rider hangs still while the start clip plays and rides from its end.
TEST_F(PathTest, ZipLineHangsUntilItsStartAnimationEnds) {
  BuildScene(1);
  auto* ai = AddRunner(false, {0, 0, 0});
  world.Step();
  auto* path = Path(ai);
  path->SetPath(Line({0, 3, 0}, {0, 3, 30}), Type::ZipLine);
  path->StartAction();
  world.Step();
  EXPECT_EQ(State(ai), "ClimbZipLine");
  // Read while the start clip is playing, because the length belongs to the current state; the
  // waits below are fractions of it.
  const float clip = Animation(ai)->CurrentStateInfo().length;
  world.StepSeconds(clip * 0.8f);
  EXPECT_FLOAT_EQ(path->distanceTravelled, 0.f) << "hanging still";
  // Brings the total to 1.2 clips plus half a second, safely past the end of the start clip.
  world.StepSeconds(clip * 0.4f + 0.5f);
  EXPECT_GT(path->distanceTravelled, 0.f);
  EXPECT_EQ(State(ai), "Hanging");
  path->CancelAction();
  EXPECT_EQ(Animation(ai)->OnAnimationEnd.Count(), 0u);
  world.StepSeconds(0.3f);
  EXPECT_EQ(State(ai), "Idle");

  // Cancelled while its start clip plays: nothing wakes the ride later.
  path->StartAction();
  world.StepSeconds(clip * 0.5f);
  path->CancelAction();
  // Longer than a full clip, so a clip-end handler that survived the cancel would have fired by
  // now.
  world.StepSeconds(clip + 0.5f);
  EXPECT_FALSE(path->Activated());
  // The first ride left this above zero, so a zero here also shows that the distance was reset.
  EXPECT_FLOAT_EQ(path->distanceTravelled, 0.f);
}

TEST_F(PathTest, LiftCarTurnsBackOnlyAtRest) {
  BuildScene(1);
  auto* follower = engine::GameObject::Create("Car")->AddComponent<PathFollower>();
  follower->pathCreator = Line({0, 0, 0}, {0, 4, 0});
  // Holds the direction of each finished trip: false for the way out, true for the way back.
  std::vector<bool> ends;
  follower->OnPathFinished.Add(runners->gameObject(), [&](bool reverse) { ends.push_back(reverse); });
  world.StepSeconds(0.3f);
  // Called in mid-trip, and dropped instead of being kept for later: the car still rests at the
  // far end until it is asked again below.
  follower->GoReverse();
  EXPECT_FALSE(follower->isReverse) << "still moving";
  world.StepSeconds(1.f);
  ASSERT_EQ(ends, std::vector<bool>{false});
  world.StepSeconds(0.5f);
  // Half a second at the end adds no second report, so the arrival is announced once and not on
  // each resting frame.
  EXPECT_EQ(ends.size(), 1u) << "resting at the end";
  follower->GoReverse();
  world.StepSeconds(1.5f);
  EXPECT_EQ(ends, (std::vector<bool>{false, true}));
  EXPECT_NEAR(follower->transform()->position().y, 0.f, 0.15f);
}

}  // namespace
}  // namespace passables_test
