/*
 * Tests a runner's stack as a whole: runners made from the game's own templates, the pulses the
 * player's stack sends, and the castle reward blocks that fly to targets before they join. Each
 * test builds the scene, adds its runners and steps the world once before it starts the race or
 * hands out blocks. The timed waits matter, because they stop at points where blocks are still at
 * their targets or already in the stack.
 */
#include "content/templates/Runners.h"
#include "engine/animation/Animator.h"
#include "game/core/GameManager.h"
#include "platform/Platform.h"
#include "tests/game/blocks/BlockFixture.h"

namespace blocks_test {
namespace {

using Kvh::Entity::Collectibles::ColorsEqual;

TEST_F(BlockWorld, TheGamesRunnersCarryStacksAndGetTheirSetsWhenTheRaceStarts) {
  BuildScene();
  std::vector<engine::GameObject*> made;
  // The scope holds back waking until it closes, so the four runners wake together.
  engine::BuildScope([&] {
    made.push_back(engine::Instantiate(engine::Template(content::templates::kPlayerRunner), runners));
    for (int i = 0; i < 3; ++i) {
      auto* ai = engine::Instantiate(engine::Template(content::templates::kAIRunner), runners);
      ai->transform()->SetPosition({5.f * (i + 1), 0.f, -40.f});
      made.push_back(ai);
    }
  });
  made[0]->transform()->SetPosition({0.f, 0.f, -40.f});
  world.Step();
  Kvh::Core::GameManager::StartGame();
  ASSERT_EQ(made.size(), 4u);
  for (auto* runner : made) {
    SCOPED_TRACE(runner->name());
    auto* stack = runner->GetComponent<CharacterCollectibleHandler>();
    ASSERT_NE(stack, nullptr);
    EXPECT_NE(stack->GetHolder(), nullptr);
    ASSERT_TRUE(stack->atlas);
    EXPECT_TRUE(ColorsEqual(stack->color, runner->GetComponent<Kvh::DataHolders::ColorSelector>()->Color()));
    // Stage 0 has 120 spots, and four runners share them: 120 / 4 = 30.
    EXPECT_EQ(Registered(stack->atlas), 30);
  }
  EXPECT_NE(made[0]->GetComponent<PlayerCharacterCollectibleHandler>(), nullptr);
  EXPECT_NE(made[1]->GetComponent<AICharacterCollectibleHandler>(), nullptr);
}

// Records the pulses the player's stack asks for.
struct Pulses : platform::HapticsService {
  // Borrowed from the test, so the vector must outlive the installed service.
  std::vector<platform::HapticType>* log;
  explicit Pulses(std::vector<platform::HapticType>* l) : log(l) {}
  void SetHapticsActive(bool) override {}
  bool HapticsActive() override { return true; }
  void Haptic(platform::HapticType t) override { log->push_back(t); }
};

TEST_F(BlockWorld, ThePlayersStackPulses) {
  using platform::HapticType;
  std::vector<HapticType> pulses;
  platform::SetHaptics(std::make_unique<Pulses>(&pulses));
  BuildScene();
  auto* player = dynamic_cast<PlayerCharacterCollectibleHandler*>(AddRunner(true, {0, 0, -40}));
  world.Step();

  auto* own = Block({10, 0, -40}, Colour(0));
  Touch(player, own);
  // This block has no home spot, which is why its pulse is the light one.
  player->AddHackyCollectible(1);
  world.Step(3);
  player->ReleaseCollectibleToPlacer(own);
  EXPECT_EQ(pulses, (std::vector<HapticType>{HapticType::MediumImpact, HapticType::LightImpact,
                                             HapticType::MediumImpact}))
      << "a block with a home spot, an extra block, a release";

  // Strength 0 is medium, 1 to 3 are heavy and 4 is light. The 7 shows that a value beyond those
  // falls back to heavy.
  const std::pair<int, HapticType> strengths[] = {{0, HapticType::MediumImpact}, {1, HapticType::HeavyImpact},
                                                  {2, HapticType::HeavyImpact},  {3, HapticType::HeavyImpact},
                                                  {4, HapticType::LightImpact},  {7, HapticType::HeavyImpact}};
  for (const auto& [strength, type] : strengths) {
    pulses.clear();
    player->HapticOnInteraction(strength);
    EXPECT_EQ(pulses, std::vector<HapticType>{type}) << "strength " << strength;
  }
  // The service writes into the local vector, so it is taken out before that vector goes.
  platform::SetHaptics(nullptr);
}

TEST_F(BlockWorld, CastleRewardBlocksFlyToTheirTargetsAndThenJoinTheStack) {
  BuildScene();
  auto* player = AddRunner(true, {0, 0, -40});
  world.Step();
  // Five targets, each under a holder standing where its block appears.
  std::vector<engine::Transform*> targets;
  // Target i ends up at (3i, 2, -20), two units above its holder: the third is at (6, 2, -20).
  for (int i = 0; i < 5; ++i) {
    auto* holder = engine::GameObject::Create("Holder");
    holder->transform()->SetPosition({3.f * i, 0.f, -20.f});
    auto* target = engine::GameObject::Create("Target", holder->transform());
    target->transform()->SetLocalPosition({0.f, 2.f, 0.f});
    targets.push_back(target->transform());
  }
  // Entry 3 colours the blocks only on their way. Joining the stack repaints them in the player's
  // entry 0.
  player->CastleClaimCollectibleRewardSpawner(targets, nullptr, Colour(3));
  // After 1.2 s the blocks have reached their targets but none has joined yet. The further 1.6 s
  // below cover the flight into the stack.
  world.StepSeconds(1.2f);
  auto* first = dynamic_cast<CollectibleBase*>(CollectibleSpawnerBase::_collectibles.front().collectible.get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(CollectibleSpawnerBase::_collectibles.size(), 5u);
  EXPECT_TRUE(ColorsEqual(first->Color(), Colour(3)->GetColor()));
  EXPECT_NEAR(glm::distance(first->position(), glm::vec3(0.f, 2.f, -20.f)), 0.f, 1e-3f);
  ASSERT_NE(first->GetComponent<engine::Animator>(), nullptr);
  EXPECT_EQ(player->ballCount(), 0);
  world.StepSeconds(1.6f);
  ASSERT_EQ(player->ballCount(), 5);
  for (const auto& c : player->_characterCollectibles()) EXPECT_TRUE(ColorsEqual(c->Color(), Colour(0)->GetColor()));
  // A start position of zero marks a block without a home.
  EXPECT_EQ(first->startPos(), glm::vec3(0.f)) << "reward blocks have no home";
}

}  // namespace
}  // namespace blocks_test
