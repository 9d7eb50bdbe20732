/*
 * Puts player and AI runners from the game's templates through the starts and stops of a race. A
 * runner's ActionController passes a request to the scheduler on the same object, which holds the
 * current action, while the static `active` gate decides for all runners whether requests are
 * taken. StartRace opens that gate and StopAllActions shuts it. The podium, stage and elimination
 * tests raise the game's static events directly and then read the result from the scheduler and
 * the objects.
 */
#include "game/gameplay/characters/PathMovementBase.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "game/core/ActionSchduler.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/ActionController.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/world/PassableChecker.h"
#include "game/results/StandingHolder.h"
#include "game/results/WinLoseController.h"
#include "tests/game/characters/Fakes.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Actions::Movement::AIMovement;
using Kvh::Actions::Movement::CharacterControllerMovementBase;
using Kvh::Actions::Movement::PlayerMovement;
using Kvh::Controllers::Playables::ActionController;
using Kvh::Core::ActionType;
using Kvh::Core::IActionHandler;
using Kvh::Entity::Destroyers::AICharacterDestroyer;
using Kvh::Entity::Destroyers::PlayerCharacterDestroyer;

namespace {

// A handful of pointers into the scene that owns nothing, so copying it is fine, but it must not
// be used after its root is destroyed. `path` stays null when the runner is made without a path
// ride.
struct Runner {
  engine::GameObject* root = nullptr;
  ActionController* controller = nullptr;
  CharacterControllerMovementBase* free = nullptr;
  FakePathAction* path = nullptr;
  FakePassableHandler* stage = nullptr;

  // `current` uses the result unchecked, so ask it about runners that carry a scheduler.
  IActionHandler* scheduler() const { return root->GetComponent<IActionHandler>(); }
  Kvh::Core::IAction* current() const { return scheduler()->CurrentAction(); }
  // Asks both sides: the scheduler must name the free movement as current and the movement itself
  // must be switched on. Either one alone would hide a half-finished switch.
  bool walking() const { return current() == free && free->Activated(); }
};

struct ActionControllerTest : RunnerTest {
  // A runner from the game's template, with a path ride and stage tracking
  // standing in for the parts that come with stage passing.
  Runner Make(const char* path, glm::vec3 at, bool withPath = true) {
    Runner r;
    engine::BuildScope([&] {
      // The parts are swapped before the lookups below and before any frame runs, so the pointers
      // handed back belong to parts that stay.
      r.root = Spawn(path, at);
      // The template's own ride and stage tracking make way for the stand-ins.
      for (auto* c : r.root->GetComponents<Kvh::Actions::Movement::PathMovementBase>()) engine::DestroyImmediate(c);
      for (auto* c : r.root->GetComponents<Kvh::Entity::Passables::CharacterPassableHandler>())
        engine::DestroyImmediate(c);
      if (withPath) r.path = r.root->AddComponent<FakePathAction>();
      r.stage = r.root->AddComponent<FakePassableHandler>();
    });
    r.controller = r.root->GetComponent<ActionController>();
    // Looked up by the base class, so the same line finds the player's movement and the AI's.
    r.free = r.root->GetComponent<CharacterControllerMovementBase>();
    return r;
  }
  Runner Player(glm::vec3 at = {0, 0, 0}, bool withPath = true) {
    return Make(content::templates::kPlayerRunner, at, withPath);
  }
  Runner AI(glm::vec3 at) { return Make(content::templates::kAIRunner, at); }

  void SetUp() override {
    RunnerTest::SetUp();
    Floor();
  }
};

TEST_F(ActionControllerTest, SwitchesBetweenFreeMovementPathMovementAndNone) {
  Runner p = Player();
  world.Step();
  EXPECT_EQ(p.current(), nullptr) << "nothing runs before the race";

  StartRace();
  EXPECT_TRUE(p.walking());

  p.controller->StartAction(ActionType::PathFollowMovement);
  EXPECT_EQ(p.current(), p.path);
  EXPECT_TRUE(p.path->running);
  EXPECT_FALSE(p.free->Activated()) << "starting the path cancels free movement";
  p.controller->StartAction(ActionType::PathFollowMovement);
  // The count tells a second start from an ignored one, which `running` alone could not show.
  EXPECT_EQ(p.path->starts, 1) << "starting the running action again does nothing";

  p.controller->CancellAllActions();
  EXPECT_EQ(p.current(), nullptr);
  EXPECT_FALSE(p.path->running);
  EXPECT_FALSE(p.free->Activated());

  // Cancelling one runner's actions leaves the gate open, so it can start again without a new
  // race, unlike after StopAllActions.
  p.controller->StartAction(ActionType::FreeMovement);
  EXPECT_TRUE(p.walking());
}

TEST_F(ActionControllerTest, GateShutByStopAllActionsHoldsUntilTheNextRace) {
  Runner p = Player();
  Runner a = AI({3, 0, 0});
  world.Step();
  StartRace();
  ASSERT_TRUE(p.walking());
  ASSERT_TRUE(a.walking());

  ActionController::StopAllActions(false);
  EXPECT_FALSE(ActionController::active);
  for (const Runner* r : {&p, &a}) {
    EXPECT_EQ(r->current(), nullptr);
    // The stop also switches off the character controller, which the next race start has to switch
    // on again.
    EXPECT_FALSE(r->root->GetComponent<engine::CharacterController>()->enabled());
  }
  // A knocked runner's recovery, a revive or a teleport asks in vain.
  a.controller->StartAction(ActionType::FreeMovement);
  p.controller->StartAction(ActionType::PathFollowMovement);
  EXPECT_EQ(a.current(), nullptr);
  EXPECT_EQ(p.current(), nullptr);

  StartRace();
  EXPECT_TRUE(ActionController::active);
  EXPECT_TRUE(p.walking());
  EXPECT_TRUE(p.root->GetComponent<engine::CharacterController>()->enabled());
}

// The bare object has a controller but no scheduler. Its character controller staying on shows
// that it was passed over, and the player stopping shows that the others are still handled.
TEST_F(ActionControllerTest, StopAllActionsSkipsRunnersWithoutScheduler) {
  Runner p = Player();
  auto* bare = engine::GameObject::Create("bare");
  bare->AddComponent<ActionController>();
  auto* bareController = bare->AddComponent<engine::CharacterController>();
  world.Step();
  StartRace();
  ActionController::StopAllActions(false);
  EXPECT_TRUE(bareController->enabled());
  EXPECT_EQ(p.current(), nullptr);
}

TEST_F(ActionControllerTest, MissingActionTypeIsReportedAndTheCurrentActionKeepsRunning) {
  Runner p = Player({0, 0, 0}, /*withPath=*/false);
  world.Step();
  StartRace();
  p.controller->StartAction(ActionType::PathFollowMovement);
  // The message gives the requested type as its number, here 1 for PathFollowMovement. The failed
  // lookup comes before anything is cancelled, so the free movement goes on.
  EXPECT_TRUE(engine::Log::Contains("has no action of type 1"));
  EXPECT_TRUE(p.walking());
}

TEST_F(ActionControllerTest, PodiumStopsRunnersByWhoArrivedFirst) {
  struct Case {
    bool playerWins;
    float playerStopsAfter;
  };
  // If an AI arrives first the player stops at once; if the player does, it walks on for 0.65 s.
  // The test compares this field with zero, and the two waits below pin down the delay itself.
  for (const Case c : {Case{false, 0.f}, Case{true, 0.65f}}) {
    SCOPED_TRACE(c.playerWins ? "player first" : "AI first");
    Runner p = Player();
    Runner winner = AI({3, 0, 0});
    Runner other = AI({-3, 0, 0});
    world.Step();
    StartRace();
    // The event carries the transform of whoever came first, and the AI runners compare themselves
    // with it. With the player first neither AI matches, so both leave.
    engine::Transform* first = c.playerWins ? p.root->transform() : winner.root->transform();
    Kvh::Entity::Environment::LevelEnd::StandingHolder::OnStandigeActivated(c.playerWins, first);

    EXPECT_FALSE(other.root->activeSelf()) << "a runner that did not win leaves at once";
    EXPECT_EQ(winner.root->activeSelf(), !c.playerWins);
    world.Step();
    EXPECT_EQ(p.walking(), c.playerStopsAfter > 0.f);
    // With the single step before it this is just short of 0.65 s, and the 0.1 s wait further down
    // goes just past it, so the delayed stop must fall between the two checks.
    world.StepSeconds(0.6f);
    EXPECT_EQ(p.walking(), c.playerStopsAfter > 0.f);
    if (!c.playerWins) {
      EXPECT_TRUE(winner.walking());
    }
    world.StepSeconds(0.1f);
    EXPECT_FALSE(p.walking());
    if (!c.playerWins) {
      EXPECT_FALSE(winner.walking());
    }

    // Runners left over would hear the next case's podium event too.
    for (auto* g : {p.root, winner.root, other.root}) engine::DestroyImmediate(g);
  }
}

TEST_F(ActionControllerTest, RunnerInactiveAtThePodiumStartsNoStop) {
  Runner p = Player();
  Runner a = AI({3, 0, 0});
  world.Step();
  StartRace();
  // The runner is inactive while the event is raised and active again right after. One second is
  // longer than the 0.65 s delay, so a stop that was merely postponed would show.
  p.root->SetActive(false);
  Kvh::Entity::Environment::LevelEnd::StandingHolder::OnStandigeActivated(false, a.root->transform());
  p.root->SetActive(true);
  world.StepSeconds(1.f);
  EXPECT_TRUE(p.walking());
}

// --- destroyers ---

TEST_F(ActionControllerTest, StageClosingEliminatesOnlyAIRunnersBelowIt) {
  struct Case {
    int stage;
    bool boss;
    bool eliminated;
  };
  const int closed = 2;
  // With stage 2 closing, a runner on stage 1 is out, while those on 2 and 3 stay. The boss on
  // stage 0 is below it as well, but its flag keeps it in.
  for (const Case c : {Case{1, false, true}, Case{2, false, false}, Case{3, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "stage " << c.stage << (c.boss ? " boss" : ""));
    Runner a = AI({0, 0, 0});
    a.stage->stage = c.stage;
    a.root->GetComponent<AICharacterDestroyer>()->boss = c.boss;
    world.Step();
    StartRace();
    Kvh::Entity::Passables::PassableChecker::OnStageDone(closed);
    EXPECT_EQ(a.root->activeSelf(), !c.eliminated);
    // The eliminated runner is deactivated, not destroyed, so its scheduler can still be asked.
    EXPECT_EQ(a.current() == nullptr, c.eliminated) << "an eliminated runner stops first";
    engine::DestroyImmediate(a.root);
  }
}

TEST_F(ActionControllerTest, PlayerEliminationEndsTheLevelOncePerRace) {
  Runner p = Player();
  Runner a = AI({3, 0, 0});
  // Closing stage 1 catches the player on 0 but not the AI on 1, so the AI's stop further down
  // comes from the end of the level and not from its own elimination.
  p.stage->stage = 0;
  a.stage->stage = 1;
  int eliminated = 0;
  std::vector<bool> endings;
  PlayerCharacterDestroyer::OnPlayerEliminated.Add(p.root, [&] { ++eliminated; });
  Kvh::Controllers::UI::WinLoseController::OnLevelFinish.Add(p.root, [&](bool won) { endings.push_back(won); });
  world.Step();
  StartRace();

  // The area keeps announcing its stage at every further arrival.
  for (int i = 0; i < 3; ++i) Kvh::Entity::Passables::PassableChecker::OnStageDone(1);
  EXPECT_EQ(eliminated, 1);
  // One entry, and it is false: the level ended once, as a loss.
  EXPECT_EQ(endings, std::vector<bool>{false});
  EXPECT_TRUE(p.root->GetComponent<PlayerCharacterDestroyer>()->eliminated());
  EXPECT_FALSE(ActionController::active);
  EXPECT_EQ(a.current(), nullptr) << "every runner stops";

  // A later closing does not end it again, nor touch the others.
  Kvh::Entity::Passables::PassableChecker::OnStageDone(2);
  // Called directly, past the stage check, to show that the eliminated state itself blocks a
  // second ending.
  p.root->GetComponent<PlayerCharacterDestroyer>()->Act();
  EXPECT_EQ(eliminated, 1);
  EXPECT_EQ(endings.size(), 1u);
  // The AI on stage 1 is now below the closed stage 2, yet it stays, because the race is already
  // over.
  EXPECT_TRUE(a.root->activeSelf());

  // The AI's recovery after a knock finds the gate shut.
  a.controller->StartAction(ActionType::FreeMovement);
  EXPECT_EQ(a.current(), nullptr);
}

}  // namespace
