// The catch-up on the game's first level scene (arena "1", three stairs up
// from stage 0): two AIs sit out the race, and an AI the player left behind
// is lifted to a stair's entry with blocks for it once the wait is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Joystick.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AICharacterDestroyer.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/world/Gate.h"
#include "game/gameplay/characters/CharacterControllerMovementBase.h"
#include "game/gameplay/characters/PlayerCharacterDestroyer.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/Arena.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/gameplay/world/PassableBridge.h"
#include "game/gameplay/world/PassableHolder.h"

namespace {

using Kvh::Controllers::Playables::AIHackHandler;
using Kvh::Core::GameManager;
using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::MainCollectible;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Entity::Passables::PassableBase;
using Kvh::Entity::Passables::PassableBridge;
using Kvh::Save::SaveSystem;
using Kvh::Utility::TargetFinder;
using Movement = Kvh::Actions::Movement::CharacterControllerMovementBase;

constexpr const char* kCameOut = "Hacked guy came out already, coroutine canceled.";

TEST(CatchUpWait, TheWaitShortensWithTheSavedLevel) {
  const struct {
    int level;
    float seconds;
  } table[] = {{0, 10.f}, {1, 10.f}, {2, 10.f}, {3, 10.f}, {4, 10.f}, {5, 10.f}, {6, 7.f},  {20, 7.f},
               {21, 6.f}, {32, 6.f}, {33, 5.f}, {59, 5.f}};
  for (const auto& row : table) EXPECT_EQ(AIHackHandler::WaitTime(row.level), row.seconds) << "level " << row.level;

  engine::Random::InitState(3);
  std::set<float> drawn;
  for (int level : {60, 61, 150}) {
    for (int i = 0; i < 20; ++i) {
      const float w = AIHackHandler::WaitTime(level);
      EXPECT_GE(w, 2.f) << "level " << level;
      EXPECT_LE(w, 5.f) << "level " << level;
      drawn.insert(w);
    }
  }
  EXPECT_GT(drawn.size(), 10u) << "from level 60 on the wait is drawn";
}

struct CatchUpTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 11, .contentDir = content::ContentDir()}};
  int aiReady = 0;
  engine::EventToken readyToken;
  engine::GameObject* player = nullptr;
  std::vector<engine::GameObject*> ais;  // those left in the race

  // What a test saw of one AI lift.
  struct Lift {
    engine::GameObject* ai = nullptr;
    float at = -1.f;
    int stage = -1;
    // Blocks of its colour left at its feet, not yet taken.
    int blocksAtFeet = 0;
  };
  std::vector<Lift> lifts;
  std::vector<glm::vec3> lastPositions;
  // When the last CrossStair changed the runner's stage.
  float crossedAt = -1.f;

  void SetUp() override {
    content::RegisterAll();
    engine::Log::Clear();
    SaveSystem::SetLevel(0);
    readyToken = AIHackHandler::AiReady.Add([this] { ++aiReady; });
  }
  void TearDown() override { AIHackHandler::AiReady.Remove(readyToken); }

  void Open() {
    auto load = engine::SceneManager::LoadSceneAsync(1);
    ASSERT_TRUE(load);
    ASSERT_TRUE(world.StepUntil([&] { return load->isDone(); }, 10));
    world.StepSeconds(0.5f);
    auto* arena = engine::FindObjectOfType<Arena>();
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->gameObject()->name(), "1");
    // Out of these races: a gate's extra blocks let an AI keep up with the
    // player, and nobody would be left behind to lift.
    for (auto* gate : engine::FindObjectsOfType<Gate>()) engine::Destroy(gate->gameObject());
    engine::Transform* root = AIHackHandler::Transform.get();
    ASSERT_NE(root, nullptr);
    player = root->GetChild(0)->gameObject();
    for (int i = 1; i < root->childCount(); ++i)
      if (root->GetChild(i)->gameObject()->activeInHierarchy()) ais.push_back(root->GetChild(i)->gameObject());
    for (auto* ai : ais) lastPositions.push_back(ai->transform()->position());
  }

  void StartRace() {
    GameManager::StartGame();
    world.Step(2);
  }

  static int StageOf(engine::GameObject* runner) { return runner->GetComponent<CharacterPassableHandler>()->StageIndex(); }
  static CharacterCollectibleHandler* Stack(engine::GameObject* r) { return r->GetComponent<CharacterCollectibleHandler>(); }
  static float SpeedOf(engine::GameObject* r) { return r->GetComponent<Movement>()->SpeedMultiplier(); }
  static engine::Color ColourOf(engine::GameObject* r) {
    return r->GetComponent<Kvh::DataHolders::IColorSelector>()->Color();
  }

  static Kvh::Entity::Passables::PassableHolder* HolderOf(int stage) { return Arena::GetPassableHolderFromIndex(stage); }

  // The stairs leaving a stage, in holder order.
  static std::vector<PassableBridge*> Stairs(int stage) {
    std::vector<PassableBridge*> out;
    for (auto& ref : HolderOf(stage)->Passables)
      if (auto* b = dynamic_cast<PassableBridge*>(ref.get());
          b && b->StageIndex() == stage && b->gameObject()->name().rfind("Stair", 0) == 0)
        out.push_back(b);
    return out;
  }

  // Extra blocks for every step of the stair, at its entry: the player then
  // walks up it with the stick, an AI is sent to release on it.
  // AIs take the last stair, the player the first.
  // `onCrossed` runs on the frame of the stage change.
  void CrossStair(engine::GameObject* runner, int stage, const std::function<void()>& onCrossed = {}) {
    auto stairs = Stairs(stage);
    ASSERT_FALSE(stairs.empty());
    const bool isPlayer = runner == player;
    PassableBase* stair = isPlayer ? stairs.front() : stairs.back();
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(stair->PassableInformation()->inRef->position());
    cc->SetEnabled(true);
    // Not a lift: this test put it there.
    for (size_t i = 0; i < ais.size(); ++i)
      if (ais[i] == runner) lastPositions[i] = runner->transform()->position();
    Stack(runner)->AddHackyCollectible(static_cast<int>(stair->_placers.size()) + 3);
    Watch(5);
    auto* stick = engine::FindObjectOfType<engine::Joystick>(true);
    if (isPlayer)
      stick->SetInput({0.f, 1.f});
    else
      runner->GetComponent<TargetFinder>()->SetTarget(stair->PassableInformation()->AITarget.get(),
                                                      TargetFinder::Status::Releasing);
    for (int f = 0; f < 60 * 20 && StageOf(runner) <= stage; ++f) Watch();
    crossedAt = engine::Time::time();
    if (onCrossed) onCrossed();
    ASSERT_GT(StageOf(runner), stage) << runner->name() << " over the stair of stage " << stage;
    for (int f = 0; f < 60 * 5 && !OnFloorOf(runner, stage + 1); ++f) Watch();
    if (isPlayer) stick->SetInput({0.f, 0.f});
    ASSERT_TRUE(OnFloorOf(runner, stage + 1)) << runner->name() << " on the floor of stage " << stage + 1;
  }

  static engine::Transform* AreaOf(int stage) {
    return dynamic_cast<engine::Component*>(Arena::_holders.at(static_cast<size_t>(stage)).get())->transform();
  }
  static bool OnFloorOf(engine::GameObject* runner, int stage) {
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(runner->transform()->position() + glm::vec3(0, 0.5f, 0), {0, -1, 0}, hit, 1.f,
                                  engine::LayerMask::Bit(content::kGroundLayer)))
      return false;
    return hit.collider->transform()->IsChildOf(AreaOf(stage)->Find("Ground"));
  }

  // Steps frames, noting every AI that lands on a passable's entry in one go
  // or runs at double speed.
  void Watch(int frames = 1) {
    for (int f = 0; f < frames; ++f) {
      world.Step();
      for (size_t i = 0; i < ais.size(); ++i) {
        const glm::vec3 p = ais[i]->transform()->position();
        if (glm::distance(p, lastPositions[i]) > 0.5f && AtAnEntry(p))
          lifts.push_back({ais[i], engine::Time::time(), StageOf(ais[i]), BlocksAtFeet(ais[i])});
        lastPositions[i] = p;
      }
    }
  }
  void WatchSeconds(float seconds) { Watch(static_cast<int>(seconds / world.dt() + 0.5f)); }

  static bool AtAnEntry(glm::vec3 p) {
    for (int s = 0; s < 3; ++s)
      if (auto* holder = HolderOf(s))
        for (auto& ref : holder->Passables)
          if (auto* b = dynamic_cast<PassableBase*>(ref.get()))
            if (auto* info = b->PassableInformation(); info && info->inRef && glm::distance(info->inRef->position(), p) < 0.01f)
              return true;
    return false;
  }

  static int BlocksAtFeet(engine::GameObject* runner) {
    int n = 0;
    for (auto* c : engine::FindObjectsOfType<MainCollectible>())
      if (c->IsHack() && ColorsEqual(c->Color(), ColourOf(runner)) &&
          glm::distance(c->position(), runner->transform()->position()) < 0.5f)
        ++n;
    return n;
  }

  static int HackBlocksOf(engine::Color colour) {
    int n = 0;
    for (auto* c : engine::FindObjectsOfType<MainCollectible>())
      if (c->IsHack() && ColorsEqual(c->Color(), colour)) ++n;
    return n;
  }

  bool AnyDoubleSpeed() const {
    return std::any_of(ais.begin(), ais.end(), [](engine::GameObject* a) { return SpeedOf(a) == 2.f; });
  }
};

TEST_F(CatchUpTest, TwoRandomAIsSitOutTheRaceAndGetNoBlocks) {
  Open();
  engine::Transform* root = AIHackHandler::Transform.get();
  ASSERT_EQ(root->childCount(), 6);
  EXPECT_EQ(ais.size(), 3u);
  EXPECT_EQ(AIHackHandler::CharacterCount, 4);
  EXPECT_EQ(aiReady, 1);

  std::vector<engine::GameObject*> out;
  for (int i = 1; i < root->childCount(); ++i)
    if (!root->GetChild(i)->gameObject()->activeSelf()) out.push_back(root->GetChild(i)->gameObject());
  ASSERT_EQ(out.size(), 2u);
  for (auto* ai : out) {
    SCOPED_TRACE(ai->name());
    EXPECT_EQ(ai->transform()->position(), glm::vec3(0.f, 0.f, -1200.f));
    for (auto* r : ai->GetComponentsInChildren<engine::Renderer>(true)) EXPECT_FALSE(r->enabled());
  }
  EXPECT_TRUE(player->activeInHierarchy());

  // The race's blocks go to the four runners in it.
  StartRace();
  world.StepSeconds(1.f);
  int theirs = 0;
  for (auto* c : engine::FindObjectsOfType<MainCollectible>())
    for (auto* ai : out)
      if (ColorsEqual(c->Color(), ColourOf(ai))) ++theirs;
  EXPECT_EQ(theirs, 0);
  for (auto* runner : ais) {
    int own = 0;
    for (auto* c : engine::FindObjectsOfType<MainCollectible>())
      if (ColorsEqual(c->Color(), ColourOf(runner))) ++own;
    EXPECT_GT(own, 0) << runner->name();
  }
}

// The stair of stage 0 (a bridge, as the player's) where a colour has the
// largest share of the steps; the first one on a tie.
PassableBase* BestStairFor(const std::vector<PassableBridge*>& stairs, engine::Color colour) {
  PassableBase* best = nullptr;
  float bestRatio = -1.f;
  for (PassableBridge* s : stairs) {
    const float r = s->PassableInformation()->GetColorRatio(colour);
    if (typeid(*s) == typeid(PassableBridge) && s->isHackable && r > bestRatio) best = s, bestRatio = r;
  }
  return best;
}

TEST_F(CatchUpTest, AnAILeftBehindIsLiftedToAStairEntryWithBlocksForItAtDoubleSpeed) {
  Open();
  StartRace();
  // The stair is chosen as the player arrives.
  std::vector<PassableBase*> chosen;
  CrossStair(player, 0, [&] {
    for (auto* ai : ais) chosen.push_back(BestStairFor(Stairs(0), ColourOf(ai)));
  });
  if (HasFatalFailure()) return;
  const float reached = crossedAt;
  Lift lift;
  int carried = 0;
  for (int f = 0; f < 60 * 12 && lifts.empty(); ++f) {
    std::vector<int> before;
    for (auto* ai : ais) before.push_back(Stack(ai)->ballCount());
    Watch();
    if (!lifts.empty()) {
      lift = lifts.front();
      carried = before[std::find(ais.begin(), ais.end(), lift.ai) - ais.begin()];
    }
  }
  ASSERT_NE(lift.ai, nullptr) << "an AI was lifted";
  EXPECT_NEAR(lift.at - reached, 10.f, 2.5f * world.dt()) << "level 0 waits 10 s";
  EXPECT_FALSE(engine::Log::Contains(kCameOut));
  EXPECT_EQ(lift.stage, 0);

  PassableBase* stair = chosen[std::find(ais.begin(), ais.end(), lift.ai) - ais.begin()];
  ASSERT_NE(stair, nullptr);
  auto* info = stair->PassableInformation();
  EXPECT_LT(glm::distance(lift.ai->transform()->position(), info->inRef->position()), 0.01f);
  EXPECT_TRUE(lift.ai->GetComponent<engine::CharacterController>()->enabled());
  EXPECT_EQ(SpeedOf(lift.ai), 2.f);

  // Blocks for the steps not yet in its colour, and 0 to 3 more, less those
  // it carries.
  const engine::Color colour = ColourOf(lift.ai);
  int own = 0;
  for (const auto& [c, n] : info->ColorsOnPassable())
    if (ColorsEqual(c, colour)) own = n;
  const int need = info->PlacerCount() - own - carried;
  EXPECT_GE(lift.blocksAtFeet, std::max(need, 0));
  EXPECT_LE(lift.blocksAtFeet, std::max(need + 3, 0));
  EXPECT_GT(lift.blocksAtFeet, 0) << "a fresh stair needs blocks";

  // It takes them, and five frames on it is sent to release on that stair.
  auto* brain = lift.ai->GetComponent<TargetFinder>();
  int most = 0;
  for (int f = 0; f < 5; ++f) {
    Watch();
    most = std::max(most, Stack(lift.ai)->ballCount());
  }
  EXPECT_GE(most, carried + lift.blocksAtFeet);
  EXPECT_EQ(brain->status(), TargetFinder::Status::Releasing);
  EXPECT_EQ(brain->_target.get(), info->AITarget.get());

  // Up the stair at double speed, back to normal on the next stage.
  for (int f = 0; f < 60 * 20 && StageOf(lift.ai) == 0; ++f) Watch();
  EXPECT_EQ(StageOf(lift.ai), 1);
  EXPECT_EQ(SpeedOf(lift.ai), 1.f);
}

TEST_F(CatchUpTest, AnAIThatCarriesMoreThanTheStairNeedsGetsNoBlocks) {
  Open();
  StartRace();
  CrossStair(player, 0);
  if (HasFatalFailure()) return;
  // Just before the wait ends, every AI still behind has blocks to spare.
  WatchSeconds(9.8f);
  ASSERT_TRUE(lifts.empty());
  for (auto* ai : ais) {
    if (StageOf(ai) != 0) continue;
    auto* cc = ai->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    Stack(ai)->AddHackyCollectible(40);
    cc->SetEnabled(true);
  }
  for (int f = 0; f < 60 && lifts.empty(); ++f) Watch();
  ASSERT_EQ(lifts.size(), 1u);
  EXPECT_EQ(lifts[0].blocksAtFeet, 0);
  EXPECT_EQ(SpeedOf(lifts[0].ai), 2.f);
}

TEST_F(CatchUpTest, NoLiftWhenAnAIIsAlreadyOnThePlayersNewStage) {
  Open();
  StartRace();
  CrossStair(ais[0], 0);
  CrossStair(player, 0);
  if (HasFatalFailure()) return;
  ASSERT_EQ(StageOf(ais[0]), 1);
  WatchSeconds(12.f);
  EXPECT_TRUE(lifts.empty());
  EXPECT_FALSE(AnyDoubleSpeed());
  EXPECT_FALSE(engine::Log::Contains(kCameOut));
}

TEST_F(CatchUpTest, AnAITwoStagesBehindIsNotLiftedByAOneStagePass) {
  Open();
  StartRace();
  CrossStair(player, 0);
  CrossStair(player, 1);
  if (HasFatalFailure()) return;
  for (auto* ai : ais) ASSERT_EQ(StageOf(ai), 0) << "every AI two stages behind";
  // Only the lift decided when the player reached stage 1 happens.
  WatchSeconds(12.f);
  ASSERT_EQ(lifts.size(), 1u);
  EXPECT_EQ(lifts[0].stage, 0);
  WatchSeconds(12.f);
  EXPECT_EQ(lifts.size(), 1u);
}

TEST_F(CatchUpTest, AnAIEliminatedDuringTheWaitStaysWhereItWas) {
  Open();
  StartRace();
  CrossStair(player, 0);
  if (HasFatalFailure()) return;
  // Every AI is still on stage 0, so the one picked for a lift is among them.
  for (auto* ai : ais) ASSERT_EQ(StageOf(ai), 0);
  WatchSeconds(3.f);
  std::vector<glm::vec3> where;
  for (auto* ai : ais) {
    ai->GetComponent<Kvh::Entity::Destroyers::AICharacterDestroyer>()->Act();
    where.push_back(ai->transform()->position());
  }
  WatchSeconds(10.f);
  for (size_t i = 0; i < ais.size(); ++i) {
    SCOPED_TRACE(ais[i]->name());
    EXPECT_FALSE(ais[i]->activeInHierarchy());
    EXPECT_EQ(ais[i]->transform()->position(), where[i]);
    EXPECT_EQ(BlocksAtFeet(ais[i]), 0);
    EXPECT_EQ(SpeedOf(ais[i]), 1.f);
  }
  EXPECT_TRUE(player->activeInHierarchy());
}

TEST_F(CatchUpTest, NoLiftOnceThePlayerIsEliminated) {
  Open();
  StartRace();
  CrossStair(player, 0);
  if (HasFatalFailure()) return;
  WatchSeconds(2.f);
  player->GetComponent<Kvh::Entity::Destroyers::PlayerCharacterDestroyer>()->Act();
  WatchSeconds(10.f);
  EXPECT_TRUE(lifts.empty());
  EXPECT_FALSE(AnyDoubleSpeed());
  for (auto* ai : ais) EXPECT_EQ(BlocksAtFeet(ai), 0) << ai->name();
}

}  // namespace
