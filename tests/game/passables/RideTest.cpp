// Whole rides on the game's own arenas: in a level scene as the game builds
// it, a runner that reaches a ladder, slide, trampoline or lift with blocks
// comes off it on the next stage's floor, one stage further, walking freely.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/arenas/ArenaTemplates.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/testing/World.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/IAction.h"
#include "game/core/IActionHandler.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/IAITarget.h"
#include "game/gameplay/characters/IInputReceiver.h"
#include "game/gameplay/characters/PathFollower.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableLadder.h"
#include "game/gameplay/world/PassableLift.h"
#include "game/gameplay/world/PassablePath.h"

namespace {

using Kvh::Core::ActionType;
using Kvh::Core::GameManager;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Entity::Passables::PassableBase;
using Kvh::Entity::Passables::PassableBridge;
using Kvh::Save::SaveSystem;
using Kvh::Utility::TargetFinder;

enum class Kind { Ladder, Slide, Trampoline, Lift };

const char* NameOf(Kind k) {
  switch (k) {
    case Kind::Ladder: return "Ladder";
    case Kind::Slide: return "Slide";
    case Kind::Trampoline: return "Trampoline";
    case Kind::Lift: return "Lift";
  }
  return "?";
}

// A ride on the passable of `kind` that leaves `stage` of `arena`.
struct Ride {
  Kind kind;
  std::string arena;
  int stage;
  bool player;
};

std::string CaseName(const ::testing::TestParamInfo<Ride>& info) {
  return std::string(NameOf(info.param.kind)) + "OnArena" + info.param.arena + (info.param.player ? "Player" : "AI");
}

// Game time a ride may take from the runner's placing at the entry to
// walking on the next floor.
constexpr float kRideTime = 20.f;

struct ArenaRideTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 7, .contentDir = content::ContentDir()}};

  void SetUp() override { content::RegisterAll(); }

  // Opens the level scene whose arena is `arena`, as the game picks it: a
  // level of the normal list (not a fifth level, which races on snow), or an
  // event race for the event arenas.
  void OpenArena(const std::string& arena) {
    const auto normal = content::arenas::NormalArenas();
    int level = -1;
    for (int l = 0; l < 60 && level < 0; ++l)
      if (normal[static_cast<size_t>(l) % normal.size()] == arena && (l + 1) % 5 != 0) level = l;
    GameManager::SetIsInGameEvent(level < 0);
    SaveSystem::SetLevel(level < 0 ? 0 : level);
    // An event race draws its arena: open the scene until it has this one.
    for (int attempt = 0; attempt < 20; ++attempt) {
      auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(SaveSystem::Level()));
      ASSERT_TRUE(op);
      ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
      world.StepSeconds(0.2f);
      auto* placed = engine::FindObjectOfType<Arena>();
      ASSERT_NE(placed, nullptr);
      if (placed->gameObject()->name() == arena) return;
    }
    FAIL() << "arena " << arena << " never drawn";
  }

  static engine::Transform* AreaOf(int stage) {
    return dynamic_cast<engine::Component*>(Arena::_holders.at(static_cast<size_t>(stage)).get())->transform();
  }

  // The passables of a kind on a stage, in hierarchy order.
  template <class T>
  static std::vector<T*> On(int stage, const std::string& prefix) {
    std::vector<T*> out;
    for (auto* p : AreaOf(stage)->GetComponentsInChildren<T>())
      if (p->gameObject()->name().rfind(prefix, 0) == 0 && p->StageIndex() == stage) out.push_back(p);
    return out;
  }


  static engine::GameObject* Runner(bool player) {
    engine::Transform* root = Kvh::Controllers::Playables::AIHackHandler::Transform.get();
    if (!root) return nullptr;
    if (player) return root->GetChild(0)->gameObject();
    for (int i = 1; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeInHierarchy()) return root->GetChild(i)->gameObject();
    return nullptr;
  }

  static engine::Joystick* Stick() { return engine::FindObjectOfType<engine::Joystick>(true); }

  // Where the catch-up puts an AI at a passable: at its entry with the
  // controller off, then blocks for its steps and a few more, then (AI) the
  // passable as the brain's target. The player pushes the stick forward.
  void PlaceAtEntry(engine::GameObject* runner, PassableBase* passable, bool player) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(passable->PassableInformation()->inRef->position());
    cc->SetEnabled(true);
    auto* stack = runner->GetComponent<CharacterCollectibleHandler>();
    stack->AddHackyCollectible(static_cast<int>(passable->_placers.size()) + 3);
    world.Step(5);
    if (player) {
      Stick()->SetInput({0.f, 1.f});
    } else {
      runner->GetComponent<TargetFinder>()->SetTarget(passable->PassableInformation()->AITarget.get(),
                                                      TargetFinder::Status::Releasing);
    }
  }

  // Over a stair of `stage` to the next one, as any runner gets there.
  void CrossStair(engine::GameObject* runner, int stage, bool player) {
    auto stairs = On<PassableBridge>(stage, "Stair");
    ASSERT_FALSE(stairs.empty());
    auto* handler = runner->GetComponent<CharacterPassableHandler>();
    PlaceAtEntry(runner, stairs.front(), player);
    ASSERT_TRUE(world.StepUntil([&] { return handler->StageIndex() > stage && OnFloorOf(runner, stage + 1); }, 60 * 20))
        << "over the stair";
    if (player) Stick()->SetInput({0.f, 0.f});
    world.StepSeconds(0.5f);
  }

  static bool OnFloorOf(engine::GameObject* runner, int stage) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(runner->transform()->position() + glm::vec3(0, 0.5f, 0), {0, -1, 0}, hit, 1.f,
                                  engine::LayerMask::Bit(content::kGroundLayer)))
      return false;
    return hit.collider->transform()->IsChildOf(AreaOf(stage)->Find("Ground"));
  }

  static bool WalksFreely(engine::GameObject* runner) {
    auto* scheduler = runner->GetComponent<Kvh::Core::IActionHandler>();
    auto* action = scheduler ? scheduler->CurrentAction() : nullptr;
    auto* cc = runner->GetComponent<engine::CharacterController>();
    if (!action || action->Type() != ActionType::FreeMovement || !cc->enabled()) return false;
    auto* input = runner->GetComponent<Kvh::Actions::Movement::IInputReceiver>();
    return !input || input->canUseInputs();
  }

  // Steps the race until `done` holds or `seconds` of game time went by;
  // the time taken, or a negative one.
  float RaceUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0.f; t < seconds; t += world.dt()) {
      if (done()) return t;
      world.Step();
    }
    return done() ? seconds : -1.f;
  }

  // A race started in the level scene of `arena`, with `runner` (the player
  // or an AI) on `stage`: it crossed a stair of every stage before.
  engine::GameObject* StartOn(const std::string& arena, int stage, bool player) {
    OpenArena(arena);
    if (HasFatalFailure()) return nullptr;
    GameManager::StartGame();
    world.Step(2);
    engine::GameObject* runner = Runner(player);
    if (!runner) return nullptr;
    for (int s = 0; s < stage && !HasFatalFailure(); ++s) CrossStair(runner, s, player);
    return runner;
  }
};

struct RideTest : ArenaRideTest, ::testing::WithParamInterface<Ride> {};

TEST_P(RideTest, TheRideEndsOnTheNextStagesFloorWalkingFreely) {
  const Ride ride = GetParam();
  engine::GameObject* runner = StartOn(ride.arena, ride.stage, ride.player);
  ASSERT_NE(runner, nullptr);
  auto* handler = runner->GetComponent<CharacterPassableHandler>();
  ASSERT_EQ(handler->StageIndex(), ride.stage);
  const auto found = On<PassableBase>(ride.stage, NameOf(ride.kind));
  ASSERT_FALSE(found.empty()) << "arena " << ride.arena << " has a " << NameOf(ride.kind) << " on stage " << ride.stage;
  PassableBase* passable = found.front();

  PlaceAtEntry(runner, passable, ride.player);
  const float took = RaceUntil(
      [&] {
        return handler->StageIndex() == ride.stage + 1 && OnFloorOf(runner, ride.stage + 1) && WalksFreely(runner);
      },
      kRideTime);
  const glm::vec3 at = runner->transform()->position();
  EXPECT_GE(took, 0.f) << "still riding after " << kRideTime << " s: stage " << handler->StageIndex() << " at ("
                       << at.x << ", " << at.y << ", " << at.z << "), walking freely " << WalksFreely(runner);
  EXPECT_EQ(handler->StageIndex(), ride.stage + 1) << "one stage further, counted once";
  EXPECT_TRUE(runner->activeInHierarchy());
  // A ladder is paid for rung by rung, in the climber's colour.
  const engine::Color own = runner->GetComponent<CharacterCollectibleHandler>()->color;
  for (const auto& step : passable->_placers)
    EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(step->Color(), own)) << "every rung placed";
}

// The lift's cycle as the arena builds it: the car waits at the foot with
// its back open; a rider closes it behind and goes up; at the top the front
// opens; once the rider has stepped off the car goes back down and opens
// for the next runner, who rides it too.
TEST_F(ArenaRideTest, LiftCarriesItsRiderUpAndComesBackForTheNext) {
  engine::GameObject* player = StartOn("9", 0, true);
  ASSERT_NE(player, nullptr);
  const auto lifts = On<PassableLift>(0, "Lift");
  ASSERT_EQ(lifts.size(), 1u);
  PassableLift* lift = lifts.front();
  PathFollower* car = lift->pathFollower.get();
  ASSERT_NE(car, nullptr);
  ASSERT_FALSE(lift->colliderToEnableOnStart.empty());
  ASSERT_FALSE(lift->colliderToDeactivateOnFinish.empty());
  auto active = [](const std::vector<engine::Ref<engine::Collider>>& list) {
    int n = 0;
    for (const auto& c : list) n += c && c->gameObject()->activeInHierarchy();
    return n;
  };
  auto state = [](const engine::Ref<engine::Animator>& door) {
    return door->GetCurrentAnimatorStateInfo(0).name;
  };
  const float bottom = car->transform()->position().y;
  EXPECT_FALSE(car->enabled()) << "waits for its first rider";
  EXPECT_EQ(active(lift->colliderToEnableOnStart), 0);
  EXPECT_EQ(active(lift->colliderToDeactivateOnFinish), static_cast<int>(lift->colliderToDeactivateOnFinish.size()));
  EXPECT_EQ(state(lift->backwardDoorAnimator), "Opened");
  EXPECT_EQ(state(lift->forwardDoorAnimator), "Closed");

  PlaceAtEntry(player, lift, true);
  ASSERT_GE(RaceUntil([&] { return car->isPathFinished && !car->isReverse; }, 5.f), 0.f) << "the car went up";
  const float top = car->transform()->position().y;
  EXPECT_GT(top, bottom + 5.f);
  EXPECT_NEAR(player->transform()->position().y, top, 0.3f) << "the rider came up standing in the car";
  EXPECT_EQ(active(lift->colliderToEnableOnStart), static_cast<int>(lift->colliderToEnableOnStart.size()))
      << "shut behind the rider";
  EXPECT_EQ(active(lift->colliderToDeactivateOnFinish), 0) << "open at the top";
  world.Step();
  EXPECT_EQ(state(lift->backwardDoorAnimator), "Closed");
  EXPECT_EQ(state(lift->forwardDoorAnimator), "Opening");

  ASSERT_GE(RaceUntil([&] { return OnFloorOf(player, 1); }, 5.f), 0.f) << "the rider walked off";
  ASSERT_GE(RaceUntil([&] { return car->isPathFinished && car->isReverse; }, 5.f), 0.f) << "the car came back";
  EXPECT_NEAR(car->transform()->position().y, bottom, 0.15f);
  EXPECT_EQ(active(lift->colliderToEnableOnStart), 0) << "open again at the foot";
  EXPECT_EQ(active(lift->colliderToDeactivateOnFinish), static_cast<int>(lift->colliderToDeactivateOnFinish.size()));
  world.StepSeconds(0.5f);
  EXPECT_EQ(state(lift->backwardDoorAnimator), "Opened");
  EXPECT_EQ(state(lift->forwardDoorAnimator), "Closed");

  engine::GameObject* ai = Runner(false);
  ASSERT_NE(ai, nullptr);
  auto* handler = ai->GetComponent<CharacterPassableHandler>();
  PlaceAtEntry(ai, lift, false);
  EXPECT_GE(RaceUntil([&] { return handler->StageIndex() == 1 && OnFloorOf(ai, 1) && WalksFreely(ai); }, kRideTime), 0.f)
      << "the next runner rides it too";
}

INSTANTIATE_TEST_SUITE_P(
    Arenas, RideTest,
    ::testing::ValuesIn(std::vector<Ride>{
        {Kind::Ladder, "2", 0, true},      {Kind::Ladder, "2", 0, false},
        {Kind::Ladder, "7", 1, true},      {Kind::Ladder, "7", 1, false},
        {Kind::Slide, "6", 0, true},       {Kind::Slide, "6", 0, false},
        {Kind::Slide, "21", 0, true},      {Kind::Slide, "21", 0, false},
        {Kind::Trampoline, "5", 0, true},  {Kind::Trampoline, "5", 0, false},
        {Kind::Trampoline, "9", 1, true},  {Kind::Trampoline, "9", 1, false},
        {Kind::Lift, "3", 1, true},        {Kind::Lift, "3", 1, false},
        {Kind::Lift, "9", 0, true},        {Kind::Lift, "9", 0, false},
    }),
    CaseName);

}  // namespace
