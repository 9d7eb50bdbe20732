/*
 * Checks what becomes of a carried block once it leaves a runner's stack: it goes home, is
 * destroyed, is spent on a step, or glides onto an escalator step. Race builds the scene with one
 * player and one AI runner, and Carry puts a block on a stack by touch. A test then releases the
 * block directly or moves the runner into the trigger that Step creates. The stage index is read
 * at release or at the end of a glide, so tests change it between pickup and that moment. The
 * block registry and the events are static, so handlers that capture locals are removed inside the
 * test.
 */
#include "engine/physics/BoxCollider.h"
#include "game/gameplay/characters/AICharacterCollectibleHandler.h"
#include "game/gameplay/world/ICollectiblePlacer.h"
#include "game/results/WinLoseController.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Entity::Collectibles::ColorsEqual;
using Kvh::Entity::Collectibles::Placers::ICollectiblePlacer;

// Compares addresses only and never dereferences c.
bool InRegistry(const ICollectible* c) {
  for (const auto& e : CollectibleSpawnerBase::_collectibles)
    if (e.collectible.get() == c) return true;
  return false;
}

// A step that answers as told and records what it was asked.
class FakeStep : public engine::Behaviour, public ICollectiblePlacer {
 public:
  // Activate returns this only while at least one block is carried.
  bool answer = true;
  bool last = false;
  bool ladder = false;
  int asked = 0;
  engine::Color askedColor;
  engine::Collider* askedCollider = nullptr;
  glm::vec3 askedDirection{0.f};
  // Starts at -1, so a call with 0 carried blocks can be told from no call at all.
  int askedCount = -1;

  bool Activate(engine::Color c, engine::Collider* collider, glm::vec3 direction, int carried) override {
    ++asked;
    askedColor = c;
    askedCollider = collider;
    askedDirection = direction;
    askedCount = carried;
    // An empty stack is refused whatever answer says: answer true with carried 0 gives false.
    return answer && carried > 0;
  }
  bool IsLastOne() const override { return last; }
  void SetIsLastOne(bool v) override { last = v; }
  bool IsSecondOne() const override { return false; }
  void SetIsSecondOne(bool) override {}
  engine::Color Color() const override { return engine::Color::white(); }
  bool IsLadder() const override { return ladder; }
  void ResizeCollider() override {}
};

struct ReleaseTest : BlockWorld {
  // Both pointers are null until Race has run, so each test calls it first. In these tests the
  // player takes colour entry 0 and the AI entry 1.
  CharacterCollectibleHandler* player = nullptr;
  CharacterCollectibleHandler* ai = nullptr;

  // The runners stand 60 units apart, so blocks laid near one are out of the other's reach.
  void Race() {
    BuildScene();
    player = AddRunner(true, {0, 0, -40});
    ai = AddRunner(false, {60, 0, -40});
    world.Step();
  }
  // Lays a block at spot and lets the runner touch it. The 0.3 s let the glide into the stack end,
  // so that a later release starts from a settled block. With home false the block has no spot to
  // return to.
  MainCollectible* Carry(CharacterCollectibleHandler* runner, glm::vec3 spot, int entry, int stage = 0,
                         bool home = true) {
    auto* b = Block(spot, Colour(entry), stage, home);
    Touch(runner, b);
    world.StepSeconds(0.3f);
    return b;
  }
  // The trigger reaches 0.75 to either side in x and z and from 0 to 1 in height above the given
  // point, so a runner placed exactly at that point is inside it.
  FakeStep* Step(glm::vec3 at) {
    auto* go = engine::GameObject::Create("Step");
    go->transform()->SetPosition(at);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize({1.5f, 1.f, 1.5f});
    box->SetCenter({0, 0.5f, 0});
    box->SetIsTrigger(true);
    return go->AddComponent<FakeStep>();
  }
};

TEST_F(ReleaseTest, HomeOnItsOwnStageElseDestroyed) {
  Race();
  // A block goes home only if it has a home spot and its own stage equals the runner's stage at
  // release. In the second row a stage 0 block is released on stage 1, so it is destroyed.
  struct Row {
    const char* name;
    int blockStage;
    int releasedOn;
    bool homeSpot;
    bool home;
  } rows[] = {
      {"own stage", 0, 0, true, true},
      {"another stage", 0, 1, true, false},
      {"extra block on its own stage", 0, 0, false, false},
      {"stage 1 block released on stage 1", 1, 1, true, true},
  };
  float x = 0.f;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    // Every row gets its own spot, 10 to 40, because blocks sent home by earlier rows are still
    // lying on theirs.
    x += 10.f;
    const glm::vec3 spot{x, 0.f, -40.f};
    auto* block = Carry(player, spot, 0, row.blockStage, row.homeSpot);
    ASSERT_EQ(player->ballCount(), 1);
    // The reference turns false once the block is destroyed, while the raw pointer would keep its
    // old address.
    engine::Ref<MainCollectible> ref = block;
    int destroyedEvents = 0;
    auto token = CollectibleBase::OnDestroyed.Add([&](ICollectible* c) { destroyedEvents += c == block; });
    // Set after the pickup and before the release, so only the release sees the changed stage.
    Stage(player)->stageIndex = row.releasedOn;
    player->ReleaseCollectibleToPlacer(block);
    world.Step();
    // The handler captures locals of this loop pass by reference, so it must go before they do,
    // and before an assertion can leave the test early.
    CollectibleBase::OnDestroyed.Remove(token);
    EXPECT_EQ(player->ballCount(), 0);
    if (row.home) {
      ASSERT_TRUE(ref);
      EXPECT_FALSE(block->IsTaken);
      EXPECT_EQ(block->transform()->parent(), spawner->transform());
      // A block at home rests 0.35 above its spot: spot (10, 0, -40) gives (10, 0.35, -40).
      EXPECT_NEAR(glm::distance(block->position(), spot + glm::vec3(0, 0.35f, 0)), 0.f, 1e-4f);
      EXPECT_TRUE(InRegistry(block));
      EXPECT_EQ(destroyedEvents, 0);
    } else {
      EXPECT_FALSE(ref) << "destroyed";
      EXPECT_EQ(destroyedEvents, 1);
    }
    Stage(player)->stageIndex = 0;
  }
  EXPECT_EQ(CollectibleSpawnerBase::_collectibles.size(), 2u) << "only the blocks sent home stay registered";
}

TEST_F(ReleaseTest, AGreyBlockGoesHomeInTheColourItWasSpawnedWith) {
  Race();
  auto* block = Block({10, 0, -40}, Colour(1));
  // Only the shown colour turns grey. The touch then paints the block in the player's colour, and
  // the release has to find entry 1 again from what the block kept since spawning.
  block->SetColor(ColorHolder::NotrColor, ColorHolder::NotrMaterial->GetMaterial());
  Touch(player, block);
  ASSERT_TRUE(ColorsEqual(block->Color(), Colour(0)->GetColor()));
  player->ReleaseCollectibleToPlacer(block);
  EXPECT_TRUE(ColorsEqual(block->Color(), Colour(1)->GetColor()));
  EXPECT_FALSE(block->IsTaken);
}

TEST_F(ReleaseTest, AStepSpendsTheTopBlock) {
  Race();
  auto* bottom = Carry(player, {10, 0, -40}, 0);
  auto* top = Carry(player, {20, 0, -40}, 0);
  auto* step = Step({0, 0, -20});
  step->last = true;
  // Moving into the trigger is what makes the runner ask. Three steps pass and asked is still 1,
  // so staying inside does not ask again.
  player->transform()->SetPosition({0, 0, -20});
  world.Step(3);
  EXPECT_EQ(step->asked, 1);
  EXPECT_TRUE(ColorsEqual(step->askedColor, Colour(0)->GetColor()));
  EXPECT_EQ(step->askedCollider, player->_collider);
  EXPECT_NEAR(glm::distance(step->askedDirection, player->transform()->forward()), 0.f, 1e-5f);
  // The step is told the count before the block is spent: 2 here, with 1 left afterwards.
  EXPECT_EQ(step->askedCount, 2);
  ASSERT_EQ(player->ballCount(), 1);
  EXPECT_EQ(player->_characterCollectibles().front().get(), bottom);
  EXPECT_FALSE(top->IsTaken) << "sent home";
  EXPECT_TRUE(player->IsTouchedLast());
}

TEST_F(ReleaseTest, ARefusingStepKeepsTheBlocksButRecordsWhereTheRunnerWas) {
  Race();
  Carry(player, {10, 0, -40}, 0);
  auto* step = Step({0, 0, -20});
  step->answer = false;
  player->transform()->SetPosition({0, 0, -20});
  world.Step(3);
  EXPECT_EQ(step->asked, 1);
  EXPECT_EQ(player->ballCount(), 1);
  EXPECT_FALSE(player->IsTouchedLast());
  // A refusal stores the runner's position, and the next ladder contact takes its direction from
  // that height.
  EXPECT_EQ(player->oldPosition, glm::vec3(0, 0, -20));
}

TEST_F(ReleaseTest, OnALadderTheDirectionIsUpWhileClimbingAndDownWhileDescending) {
  Race();
  Carry(player, {10, 0, -40}, 0);
  auto* step = Step({0, 0, -20});
  // Refusing keeps the single block on the stack, so all three rows can ask with it.
  step->answer = false;
  step->ladder = true;
  struct Row {
    float previousHeight;
    // The runner meets the step at height 0. A previous height of -1 means climbing, 1 means
    // descending, and an equal height counts as climbing.
    float sign;
  } rows[] = {{-1.f, 1.f}, {0.f, 1.f}, {1.f, -1.f}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.previousHeight);
    // Leaving the trigger first makes the next move a new contact.
    player->transform()->SetPosition({0, 0, -30});
    world.Step(3);
    // Written after the runner has left, because the previous row's refusal stored height 0 here.
    player->oldPosition = {0, row.previousHeight, -20};
    player->transform()->SetPosition({0, 0, -20});
    world.Step(3);
    EXPECT_NEAR(glm::distance(step->askedDirection, row.sign * player->transform()->up()), 0.f, 1e-5f);
  }
}

TEST_F(ReleaseTest, TheAIReportsTheLastStep) {
  Race();
  Carry(ai, {70, 0, -40}, 1);
  AICharacterCollectibleHandler* reported = nullptr;
  auto token = AICharacterCollectibleHandler::OnLastPlaced.Add([&](AICharacterCollectibleHandler* h) { reported = h; });
  auto* step = Step({60, 0, -20});
  step->last = true;
  ai->transform()->SetPosition({60, 0, -20});
  world.Step(3);
  AICharacterCollectibleHandler::OnLastPlaced.Remove(token);
  EXPECT_EQ(reported, ai);
  EXPECT_EQ(ai->ballCount(), 0);
}

TEST_F(ReleaseTest, StepsStillWorkAfterTheLevelHasFinished) {
  Race();
  Carry(player, {10, 0, -40}, 0);
  Kvh::Controllers::UI::WinLoseController::OnLevelEnd(false);
  Step({0, 0, -20});
  player->transform()->SetPosition({0, 0, -20});
  world.Step(3);
  EXPECT_EQ(player->ballCount(), 0);
}

TEST_F(ReleaseTest, AnEscalatorReleaseUsesTheStageAtTheEndOfTheGlide) {
  Race();
  auto* step = engine::GameObject::Create("EscalatorStep");
  step->transform()->SetPosition({0, 3, -20});

  // The runner advanced while its block glided onto the step: the block is
  // on another stage by then.
  auto* advanced = Carry(player, {10, 0, -40}, 0);
  engine::Ref<MainCollectible> advancedRef = advanced;
  player->ReleaseCollectibleToPlacerWithDelay(advanced, step->transform());
  // The count and the parent change at once, but the block's fate is settled only when the glide
  // ends.
  EXPECT_EQ(player->ballCount(), 0);
  EXPECT_EQ(advanced->transform()->parent(), step->transform());
  Stage(player)->stageIndex = 1;
  world.StepSeconds(0.35f);
  EXPECT_FALSE(advancedRef);

  // The runner was removed during the glide: the stage it released on counts.
  auto* orphan = Carry(ai, {70, 0, -40}, 1);
  player->transform()->SetPosition({0, 0, -80});
  ai->ReleaseCollectibleToPlacerWithDelay(orphan, step->transform());
  // The block already hangs under the step, so it does not go down with the runner's object.
  engine::Destroy(ai->gameObject());
  world.StepSeconds(0.35f);
  EXPECT_FALSE(orphan->IsTaken);
  EXPECT_EQ(orphan->transform()->parent(), spawner->transform());
  EXPECT_NEAR(glm::distance(orphan->position(), glm::vec3(70, 0.35f, -40)), 0.f, 1e-4f);
}

TEST_F(ReleaseTest, ABlockDestroyedOnItsWayIsNeverTouchedAgain) {
  Race();
  auto* step = engine::GameObject::Create("EscalatorStep");
  auto* gliding = Carry(player, {10, 0, -40}, 0);
  player->ReleaseCollectibleToPlacerWithDelay(gliding, step->transform());
  world.Step(3);
  gliding->CollectibleDestroy();
  CollectibleSpawnerBase::OnCollectibleDestroy(gliding);

  // Destroyed while it glides into the stack: the stack lets go of it.
  auto* joining = Block({20, 0, -40}, Colour(0));
  // Read before the touch. Losing the block must bring the height back to this value, or the next
  // block would sit above a gap.
  const float slot = player->GetHolder()->_nextTargetYPositionForCollectible;
  Touch(player, joining);
  ASSERT_EQ(player->ballCount(), 1);
  joining->CollectibleDestroy();
  EXPECT_EQ(player->ballCount(), 0);
  EXPECT_FLOAT_EQ(player->GetHolder()->_nextTargetYPositionForCollectible, slot);
  // Longer than the 0.3 s that a join is given elsewhere, so a late end of the glide would show up
  // in the count.
  world.StepSeconds(0.5f);
  EXPECT_EQ(player->ballCount(), 0);
}

}  // namespace
}  // namespace blocks_test
