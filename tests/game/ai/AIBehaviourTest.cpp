// The state-machine brain on its own template, in a level scene as the game
// builds it: the boss stands where the first AI runner stood, beside the
// player, and the other AIs are taken out.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/templates/Runners.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/physics/CharacterController.h"
#include "engine/testing/World.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"
#include "game/gameplay/characters/AIBehaviourHandler.h"
#include "game/gameplay/characters/AIHackHandler.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/BridgeChecker.h"
#include "game/gameplay/characters/CharacterAITarget.h"
#include "game/gameplay/characters/CharacterCollectibleHandler.h"
#include "game/gameplay/characters/ChaseBehavior.h"
#include "game/gameplay/characters/CollectBehavior.h"
#include "game/gameplay/characters/CollectibleAITarget.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/PlacerBehavior.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/CharacterPassableHandler.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/PassableBase.h"
#include "game/gameplay/world/PassableInformation.h"
#include "game/ui/UnlockableObjectBase.h"

namespace {

using Kvh::Actions::Movement::AIMovement;
using Kvh::Core::GameManager;
using Kvh::DataHolders::ColorHolder;
using Kvh::Entity::AITargets::CharacterAITarget;
using Kvh::Entity::AITargets::IAITarget;
using Kvh::Entity::Collectibles::CollectibleBase;
using Kvh::Entity::Collectibles::Collectors::CharacterCollectibleHandler;
using Kvh::Entity::Passables::CharacterPassableHandler;
using Kvh::Entity::Passables::PassableBase;
using Kvh::Interactions::Interactable;
using Kvh::Interactions::InteractionStatus;
using Kvh::Save::SaveSystem;
using Kvh::States::AIBehaviourStates::ChaseBehavior;
using Kvh::States::AIBehaviourStates::CollectBehavior;
using Kvh::Utility::AIBehaviourHandler;
using Kvh::Utility::BridgeChecker;

// Parent of every runner in the level scene. The tests rely on its child order: child 0 is taken
// as the player and the children from 1 on as AIs.
engine::Transform* Runners() { return Kvh::Controllers::Playables::AIHackHandler::Transform.get(); }

// Fixture whose pointers are filled by Open(). Table tests call Open() once per row in the same
// world, and each call overwrites the pointers, so a pointer taken in one row must not be used in
// the next. The fixed seed makes random choices repeat from run to run.
struct AIBehaviourTest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.seed = 23, .contentDir = content::ContentDir()}};
  engine::GameObject* boss = nullptr;
  AIBehaviourHandler* brain = nullptr;
  CharacterCollectibleHandler* bossStack = nullptr;
  AIMovement* bossMovement = nullptr;
  engine::GameObject* player = nullptr;
  CharacterCollectibleHandler* playerStack = nullptr;

  void SetUp() override { content::RegisterAll(); }

  // The level scene with the boss in the first AI's place; `stageIndex` is
  // the placing scene's setting. The race starts when `start` is set.
  void Open(int stageIndex = 0, bool start = true) {
    // The saved level and the scene loaded next are both level 0, so code reading the save agrees
    // with the scene.
    SaveSystem::SetLevel(0);
    auto op = engine::SceneManager::LoadSceneAsync(GameManager::LevelScene(0));
    ASSERT_TRUE(op);
    // The load is asynchronous: the operation has to report done before the runners are looked up,
    // and the wait is bounded so that a stuck load fails here rather than hanging.
    ASSERT_TRUE(world.StepUntil([&] { return op->isDone(); }, 10));
    world.Step(2);
    ASSERT_NE(Runners(), nullptr);
    ASSERT_GE(Runners()->childCount(), 2);
    player = Runners()->GetChild(0)->gameObject();
    playerStack = player->GetComponent<CharacterCollectibleHandler>();
    engine::Transform* first = nullptr;
    // Starts at 1 to leave the player alone. The active check has to come before SetActive(false),
    // or no AI would ever qualify as first. The AIs are switched off and not destroyed, so the
    // position and rotation of first can still be read for the boss.
    for (int i = 1; i < Runners()->childCount(); ++i) {
      engine::GameObject* g = Runners()->GetChild(i)->gameObject();
      if (g->activeInHierarchy() && !first) first = g->transform();
      g->SetActive(false);
    }
    ASSERT_NE(first, nullptr);
    boss = engine::Instantiate(engine::Template::Find(content::templates::kAIBossRunner), first->position(),
                               first->rotation(), Runners());
    ASSERT_NE(boss, nullptr);
    // Puts the boss right behind the player in the child order, the slot where the AIs began.
    boss->transform()->SetSiblingIndex(1);
    brain = boss->GetComponent<AIBehaviourHandler>();
    ASSERT_NE(brain, nullptr);
    // Set before the colour set below builds the state machine, so no state runs with another
    // stage setting.
    brain->stageIndex = stageIndex;
    bossStack = boss->GetComponent<CharacterCollectibleHandler>();
    bossMovement = boss->GetComponent<AIMovement>();
    // The boss came after the colours were handed out: the next colour set
    // gives it its own.
    ColorSet(Kvh::Unlockables::UnlockableObjectBase::GetSelectedIndex(Kvh::Unlockables::UnlockableType::Color));
    // The machine is built in answer to the colour set. A null here means the boss did not get its
    // colour, and every later check on states would be meaningless.
    ASSERT_NE(brain->_stateMachine, nullptr);
    if (start) GameManager::StartGame();
    world.Step(2);
  }

  static void ColorSet(int n) { ColorHolder::ColorSaveHandle(n); }

  // Compares the current state with the brain's chase state by identity. Before the first colour
  // set there is no machine, which counts as not chasing.
  bool Chasing() const {
    return brain->_stateMachine && brain->_stateMachine->currentState() == brain->chaseBehavior();
  }
  // Null in any other state, so one ASSERT_NE both proves the state and yields it. The pointer is
  // not an owner: a colour set replaces the states and leaves it dangling.
  CollectBehavior* Collecting() const {
    if (!brain->_stateMachine || brain->_stateMachine->currentState() != brain->collectBehavior()) return nullptr;
    return brain->collectBehavior().get();
  }
  IAITarget* PlayerTarget() const { return player->GetComponent<CharacterAITarget>(); }
  Interactable* PlayerHit() const { return player->GetComponentInChildren<Interactable>(); }

  // Extra blocks, as the start-with-extra-blocks reward hands them out.
  void Give(int playerBlocks, int bossBlocks) {
    // Adds to what the runners already carry and does not set a total. The frames after it let the
    // stacks settle before a test reads their counts.
    playerStack->AddHackyCollectible(playerBlocks);
    bossStack->AddHackyCollectible(bossBlocks);
    world.Step(2);
  }

  // The player's chase trigger report comes 3 s after the first contact.
  void AwaitReport() { world.StepSeconds(3.5f); }

  // Moves a runner as its controller allows: off, placed, on again.
  static void Place(engine::GameObject* runner, glm::vec3 at) {
    auto* cc = runner->GetComponent<engine::CharacterController>();
    cc->SetEnabled(false);
    runner->transform()->SetPosition(at);
    cc->SetEnabled(true);
  }

  // First passable in the scene that has an AI target, or null when there is none. Which one it is
  // does not matter to the tests, as they only need a valid target that is not the player.
  IAITarget* APassableTarget() const {
    for (auto* passable : engine::FindObjectsOfType<PassableBase>())
      if (auto* info = passable->PassableInformation(); info && info->AITarget) return info->AITarget.get();
    return nullptr;
  }
};

// ---- starting a chase ----

TEST_F(AIBehaviourTest, AChaseReportStartsAChaseOnlyAgainstTwoBlocksAndAFreeBrain) {
  // Each row after the first changes one condition of the chasing row: the player's blocks drop
  // from 2 to 1, the brain is hacked, or the boss is on a bridge. A failure therefore points at a
  // single condition.
  struct Case {
    const char* name;
    int playerBlocks, bossBlocks;
    bool hacked, bossOnBridge, chases;
  };
  const Case cases[] = {
      {"the player carries 2: chase", 2, 4, false, false, true},
      {"the player carries 1: not worth it", 1, 4, false, false, false},
      {"hacked by the catch-up: ignored", 2, 4, true, false, false},
      {"the boss is on a bridge: ignored", 2, 4, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    if (HasFatalFailure()) return;
    Give(c.playerBlocks, c.bossBlocks);
    if (c.hacked) {
      // Hack() takes effect a frame later, so the brain is stepped before the flag is checked. It
      // must be hacked before the report arrives, because the row is about a report that finds the
      // brain busy.
      brain->Hack(APassableTarget());
      world.Step(2);
      ASSERT_TRUE(brain->hacked());
    }
    if (c.bossOnBridge) boss->GetComponent<BridgeChecker>()->SetInBridge(true, nullptr);
    // Nothing may be chasing before the report, otherwise the result below could come from handing
    // out the blocks.
    ASSERT_FALSE(Chasing());
    AwaitReport();
    // A knock ends a chase by itself, so without this check a row expecting no chase could pass
    // for the wrong reason.
    ASSERT_EQ(PlayerHit()->_interactionStatus(), InteractionStatus::Normal) << "nobody was knocked";
    EXPECT_EQ(Chasing(), c.chases);
    // An ignored report is dropped as well: CanChase() stays false, unlike with a boss waiting for
    // the player's stage, where the report is kept.
    EXPECT_EQ(brain->CanChase(), c.chases);
    if (c.chases) {
      ASSERT_TRUE(brain->_targets().has_value());
      ASSERT_EQ(brain->_targets()->size(), 1u);
      EXPECT_EQ(brain->_targets()->front().get(), PlayerTarget());
    }
  }
}

// The aim is the player's position mirrored away from the boss, player + (player - boss). With the
// boss at x 0, z 0 and the player at x -4, z 3, the aim is x -8, z 6: 5 units from boss to player
// and 5 more beyond.
TEST_F(AIBehaviourTest, TheChasePointLiesAsFarBeyondThePlayerAsTheBossIsInFrontOfIt) {
  Open();
  ASSERT_FALSE(HasFatalFailure());
  Give(2, 4);
  AwaitReport();
  ASSERT_TRUE(Chasing());
  // Move the player off to the side; the next plan follows it.
  const glm::vec3 own = boss->transform()->position();
  Place(player, own + glm::vec3(-4.f, 0.f, 3.f));
  world.StepSeconds(0.5f);
  ASSERT_TRUE(Chasing());
  // Both positions are read after the half second, since the boss keeps running and the aim has to
  // match where the two stand now.
  const glm::vec3 chased = player->transform()->position();
  const glm::vec3 at = boss->transform()->position();
  const glm::vec3 aim = bossMovement->Target();
  EXPECT_NEAR(aim.x, chased.x + (chased.x - at.x), 1e-3f);
  EXPECT_NEAR(aim.z, chased.z + (chased.z - at.z), 1e-3f);
  EXPECT_NEAR(glm::distance(aim, chased), glm::distance(chased, at), 1e-3f);
}

// ---- ending a chase ----

TEST_F(AIBehaviourTest, AChaseEndsOnFewerBlocksOnABridgeAndOnTheFallWithTheLooseBlocksCollectedFirst) {
  // Every row first gets a chase going with 2 blocks against 4, then applies one ending. The brain
  // must fall back to collecting and drop the report each time, but only the fall leaves loose
  // blocks behind.
  enum class End { MoreBlocks, Bridge, Fall };
  struct Case {
    const char* name;
    End end;
  };
  const Case cases[] = {
      {"the player now carries more than the boss", End::MoreBlocks},
      {"the player gets onto a bridge", End::Bridge},
      {"the boss knocks the player over", End::Fall},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open();
    if (HasFatalFailure()) return;
    Give(2, 4);
    AwaitReport();
    ASSERT_TRUE(Chasing());
    // Recorded while the blocks are still in the stack, because the fall scatters them. The order
    // is kept for the comparison with the loose blocks below.
    std::vector<CollectibleBase*> carried;
    for (const auto& block : playerStack->_characterCollectibles())
      carried.push_back(dynamic_cast<CollectibleBase*>(block.get()));

    switch (c.end) {
      // 2 + 3 = 5 blocks against the boss's 4, so the player is no longer the weaker one.
      case End::MoreBlocks: playerStack->AddHackyCollectible(3); break;
      case End::Bridge: player->GetComponent<BridgeChecker>()->SetInBridge(true, nullptr); break;
      // 1.2 units beside the boss is near enough for its hit to land within the four frames below.
      case End::Fall: Place(player, boss->transform()->position() + glm::vec3(1.2f, 0.f, 0.f)); break;
    }
    world.Step(4);
    EXPECT_FALSE(Chasing());
    ASSERT_NE(Collecting(), nullptr);
    EXPECT_FALSE(brain->CanChase());
    // No fall, no loose blocks: the optional has to stay unset, not hold an empty list.
    if (c.end != End::Fall) {
      EXPECT_FALSE(brain->grays().has_value());
      continue;
    }
    ASSERT_EQ(PlayerHit()->_interactionStatus(), InteractionStatus::FellDown);
    // The loose blocks are the player's stack as it was knocked over, and
    // the collect state walks them before anything else.
    ASSERT_TRUE(brain->grays().has_value());
    // Same number, same order and same objects. The brain holds AI targets while the stack holds
    // collectibles, so each block is compared through its target component.
    ASSERT_EQ(brain->grays()->size(), carried.size());
    for (size_t i = 0; i < carried.size(); ++i)
      EXPECT_EQ(brain->grays()->at(i).get(), carried[i]->GetComponent<IAITarget>());
    const auto& list = Collecting()->aiTargetList;
    ASSERT_FALSE(list.empty());
    EXPECT_EQ(list.front().get(), brain->grays()->front().get());
  }
}

// ---- waiting for the player's stage ----

TEST_F(AIBehaviourTest, AStageBossWaitsWhileThePlayerIsBelowItsStage) {
  // The boss is set to stage 2 while the player starts on 0, so two stages have to be passed
  // before it may chase.
  Open(2);
  ASSERT_FALSE(HasFatalFailure());
  Give(2, 4);
  auto* stage = player->GetComponent<CharacterPassableHandler>();
  // Taken before the report. Any path request during the wait would move this aim, which makes it
  // a check that the machine stands still.
  const glm::vec3 idleAim = bossMovement->Target();

  // The report comes and is kept, but the machine does not move.
  AwaitReport();
  EXPECT_TRUE(brain->CanChase());
  // Each pass checks one stage for a second and then raises it, so the loop leaves the player on
  // stage 2, the boss's own.
  for (int expectedStage : {0, 1}) {
    SCOPED_TRACE("player on stage " + std::to_string(expectedStage));
    ASSERT_EQ(stage->StageIndex(), expectedStage);
    world.StepSeconds(1.f);
    EXPECT_FALSE(Chasing());
    EXPECT_EQ(bossMovement->Target(), idleAim) << "no path was asked for";
    // One stage up, as passing a passable counts it.
    ++stage->stageIndex;
    world.Step();
  }
  ASSERT_EQ(stage->StageIndex(), 2);
  // Two frames are enough because the earlier report was kept; no second 3 s contact is needed.
  world.Step(2);
  EXPECT_TRUE(Chasing());
}

// ---- collecting ----

TEST_F(AIBehaviourTest, CollectingPassesOverBlocksInRunnersStacks) {
  struct Case {
    const char* name;
    bool raceStarted;
  };
  const Case cases[] = {
      // Before the race no block lies on the ground.
      {"only stacked blocks around: nowhere to go", false},
      {"the race's blocks lie around too: only those are listed", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Open(0, c.raceStarted);
    if (HasFatalFailure()) return;
    Give(3, 3);
    // Proves that stacked blocks exist, so an empty target list below means they were passed over
    // and not that there were none.
    ASSERT_EQ(playerStack->ballCount(), 3);
    ASSERT_EQ(bossStack->ballCount(), 3);
    world.StepSeconds(1.f);
    auto* collect = Collecting();
    ASSERT_NE(collect, nullptr);
    if (!c.raceStarted) {
      EXPECT_TRUE(collect->aiTargetList.empty());
      EXPECT_FALSE(collect->randomTarget.has_value());
      EXPECT_EQ(bossMovement->path(), nullptr);
      // The zero vector is the aim of a movement that has had no request yet.
      EXPECT_EQ(bossMovement->Target(), glm::vec3(0.f)) << "no path was asked for";
      continue;
    }
    ASSERT_FALSE(collect->aiTargetList.empty());
    // The aim has to equal the first position of some listed block. Which block is chosen is left
    // open, so the test does not depend on the order of the list.
    bool aimed = false;
    for (const auto& t : collect->aiTargetList) {
      auto* block = Kvh::Utility::TargetObject(t.get());
      ASSERT_NE(block, nullptr);
      // A carried block hangs under an object tagged "Holder"; a block with no parent passes.
      EXPECT_FALSE(block->transform()->parent() && block->transform()->parent()->gameObject()->CompareTag("Holder"));
      EXPECT_TRUE(block->GetComponent<CollectibleBase>()->CheckAvailable(brain->color, true));
      if (auto positions = t->TargetPositions(); positions && bossMovement->Target() == positions->front())
        aimed = true;
    }
    EXPECT_TRUE(aimed) << "walks to a listed block";
  }
}

// ---- the catch-up and colour sets ----

TEST_F(AIBehaviourTest, HackSetsHackedAndTheTargetOneFrameLater) {
  Open();
  ASSERT_FALSE(HasFatalFailure());
  IAITarget* target = APassableTarget();
  ASSERT_NE(target, nullptr);
  brain->Hack(target);
  // Right after the call both the flag and the target list are unchanged, so code that hacks a
  // brain must not read the result in the same frame.
  EXPECT_FALSE(brain->hacked());
  EXPECT_FALSE(brain->_targets().has_value());
  world.Step();
  EXPECT_TRUE(brain->hacked());
  ASSERT_TRUE(brain->_targets().has_value());
  ASSERT_EQ(brain->_targets()->size(), 1u);
  EXPECT_EQ(brain->_targets()->front().get(), target);
}

TEST_F(AIBehaviourTest, ASecondColourSetRebuildsTheMachineAndTheOldStatesStopListening) {
  Open();
  ASSERT_FALSE(HasFatalFailure());
  // Counted with one machine already running, since Open() sets a colour. Equal counts after the
  // second set mean that the old states unsubscribed; a leak would raise them.
  const size_t pathListeners = bossMovement->OnJobDone().Count();
  const size_t interactionListeners = brain->OnLastPlayerInteraction().Count();
  // Weak pointers, because a shared one would keep the old states alive and expired() could never
  // become true.
  std::weak_ptr<CollectBehavior> oldCollect = brain->collectBehavior();
  std::weak_ptr<Kvh::States::AIBehaviourStates::PlacerBehavior> oldPlacer = brain->placerBehavior();
  const engine::Color oldColour = brain->color;

  ColorSet(8);
  // Checked without stepping: the rebuild and the release of the old states happen inside the
  // colour set itself.
  EXPECT_TRUE(oldCollect.expired());
  EXPECT_TRUE(oldPlacer.expired());
  EXPECT_EQ(bossMovement->OnJobDone().Count(), pathListeners);
  EXPECT_EQ(brain->OnLastPlayerInteraction().Count(), interactionListeners);
  EXPECT_FALSE(Kvh::Entity::Collectibles::ColorsEqual(brain->color, oldColour));
  EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(
      brain->color, boss->GetComponent<Kvh::DataHolders::IColorSelector>()->Color()));
  ASSERT_NE(Collecting(), nullptr) << "the new machine starts from collecting";
  EXPECT_TRUE(Kvh::Entity::Collectibles::ColorsEqual(Collecting()->color, brain->color));
}

}  // namespace
