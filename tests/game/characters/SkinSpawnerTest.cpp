/*
 * Checks which skin bodies, trails, stacks and materials end up on runners and blocks after their
 * asynchronous loads. A test stores the selection first, then spawns the objects and steps the
 * world until the skins have arrived, because a spawner reads the stored index and loads from
 * there. Later changes reach it through the selection event, which it follows only until the race
 * starts. The results are read from the transform tree by object name, such as "Skin5" under a
 * runner's "Skin" node.
 */
#include <set>
#include <string>
#include <vector>

#include "content/templates/Blocks.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/CharacterSkinSpawner.h"
#include "game/gameplay/characters/CollectibleHolder.h"
#include "game/gameplay/characters/CollectibleSkinSpawner.h"
#include "game/gameplay/characters/PlayerHandTrail.h"
#include "game/gameplay/world/AtlasHolderSO.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/ui/UnlockableObjectBase.h"
#include "tests/game/characters/RunnerFixture.h"

using Kvh::Spawners::CharacterSkinSpawner;
using Kvh::Unlockables::UnlockableObjectBase;
using Kvh::Unlockables::UnlockableType;

namespace {

// The player and three AI runners from the game's templates, side by side
// under one root (the player first), as the arena places them.
struct SkinTest : RunnerTest {
  // The player is at index 0 and the AI runners follow. The pointers are not owned, so the list
  // must be cleared when the runners are destroyed.
  std::vector<engine::GameObject*> runners;

  void SpawnRunners() {
    auto* root = engine::GameObject::Create("Characters");
    runners.push_back(Spawn(content::templates::kPlayerRunner, {0, 0, 0}, root->transform()));
    for (int i = 1; i <= 3; ++i)
      runners.push_back(Spawn(content::templates::kAIRunner, {2.f * i, 0, 0}, root->transform()));
  }
  static CharacterSkinSpawner* SpawnerOf(engine::GameObject* runner) {
    return runner->GetComponent<CharacterSkinSpawner>();
  }
  // The skin bodies under the runner's skin parent (beside its animated "Model").
  static std::vector<std::string> Models(engine::GameObject* runner) {
    std::vector<std::string> out;
    // A replaced skin can stay among the children until its destruction is carried out. Skipping
    // pending ones keeps it from being counted beside the new skin.
    for (auto* child : runner->transform()->Find("Skin")->children())
      if (!child->gameObject()->IsDestroyPending() && child->gameObject()->name() != "Model")
        out.push_back(child->gameObject()->name());
    return out;
  }
  // True for an empty list, so it says something only after SpawnRunners.
  bool AllSpawned() const {
    for (auto* r : runners)
      if (!SpawnerOf(r)->Spawned()) return false;
    return true;
  }
};

TEST_F(SkinTest, PlayerWearsTheShopSelectionAndTheAIOtherSkins) {
  struct Case {
    const char* name;
    int selected;
    int aiSkinUnlock;
  };
  const Case cases[] = {{"first character", 0, 0}, {"a later one", 7, 0}, {"AI from a random bundle", 11, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both settings are stored before the runners exist, since the spawners take them up when they
    // load their first skin.
    UnlockableObjectBase::SetSelectedIndex(UnlockableType::Character, c.selected);
    engine::PlayerPrefs::SetInt(CharacterSkinSpawner::kAiSkinUnlock, c.aiSkinUnlock);
    SpawnRunners();
    // Loading takes a number of frames that the test does not fix. It waits for all four runners
    // and fails after 30 steps instead of hanging.
    ASSERT_TRUE(world.StepUntil([&] { return AllSpawned(); }, 30));
    world.Step();
    const std::string mine = "Skin" + std::to_string(c.selected);
    EXPECT_EQ(Models(runners[0]), std::vector<std::string>{mine});
    for (size_t i = 1; i < runners.size(); ++i) {
      const auto models = Models(runners[i]);
      ASSERT_EQ(models.size(), 1u);
      // The AI skins must differ from the player's, but two AI runners may wear the same one.
      EXPECT_NE(models[0], mine);
      EXPECT_EQ(runners[i]->GetComponentsInChildren<Kvh::Entity::Effects::PlayerHandTrail>(true).size(), 0u);
    }
    // The player's hands carry a trail each; every stack sits on its skin's back bone.
    auto trails = runners[0]->GetComponentsInChildren<Kvh::Entity::Effects::PlayerHandTrail>(true);
    ASSERT_EQ(trails.size(), 2u);
    EXPECT_EQ(trails[0]->transform()->parent()->gameObject()->name(), "mixamorig:LeftHand");
    EXPECT_EQ(trails[1]->transform()->parent()->gameObject()->name(), "mixamorig:RightHand");
    for (auto* r : runners)
      EXPECT_EQ(r->GetComponentInChildren<Kvh::Entity::Collectibles::CollectibleHolder>()
                    ->transform()->parent()->gameObject()->name(),
                "mixamorig:Spine2");
    // The runners share one root, so destroying the player's parent removes all four. Clearing the
    // list matters: the next case appends to it, and AllSpawned would otherwise follow dangling
    // pointers.
    engine::DestroyImmediate(runners[0]->transform()->parent()->gameObject());
    runners.clear();
    world.Step();
  }
}

TEST_F(SkinTest, ShopChangesFollowUntilTheRaceAndOnlyTheLastLoadShows) {
  SpawnRunners();
  ASSERT_TRUE(world.StepUntil([&] { return AllSpawned(); }, 30));
  auto* player = runners[0];
  // Holds back finished loads so that both selection events are raised before either skin arrives.
  // Completing them together then tests that the load for 3 is discarded and does not leave a
  // second body beside 5.
  engine::Addressables::HoldCompletions(true);
  auto three = UnlockableObjectBase::Load(UnlockableType::Character, 3);
  auto five = UnlockableObjectBase::Load(UnlockableType::Character, 5);
  ASSERT_TRUE(three && five);
  UnlockableObjectBase::RaiseSelectedChangeEvent(three.get(), UnlockableType::Character);
  UnlockableObjectBase::RaiseSelectedChangeEvent(five.get(), UnlockableType::Character);
  engine::Addressables::CompleteAll();
  engine::Addressables::HoldCompletions(false);
  world.Step(3);
  EXPECT_EQ(Models(player), std::vector<std::string>{"Skin5"});

  // From here a selection event has no effect. Asking for 3 must leave Skin5 in place, even after
  // the same three frames that were enough for the earlier change.
  StartRace();
  UnlockableObjectBase::RaiseSelectedChangeEvent(three.get(), UnlockableType::Character);
  world.Step(3);
  EXPECT_EQ(Models(player), std::vector<std::string>{"Skin5"});
}

TEST_F(SkinTest, ColourPaintsTheBodyAndTheRunnersAnimatorKeepsDrivingIt) {
  SpawnRunners();
  ASSERT_TRUE(world.StepUntil([&] { return AllSpawned(); }, 30));
  auto atlas = std::make_shared<AtlasHolderSO>();
  atlas->atlasMaterial = engine::Material::Create("Red");
  // Despite its name, GetColor applies a colour: it takes the atlas and puts its material on the
  // body's renderers.
  SpawnerOf(runners[0])->GetColor(atlas);
  world.Step(3);
  // No selection was stored in this test, so the player wears the skin with index 0.
  engine::Transform* model = runners[0]->transform()->Find("Skin/Skin0");
  ASSERT_NE(model, nullptr);
  auto renderers = model->gameObject()->GetComponentsInChildren<engine::MeshRenderer>(true);
  ASSERT_FALSE(renderers.empty());
  for (auto* r : renderers) EXPECT_EQ(r->sharedMaterials().front(), atlas->atlasMaterial);
  auto* animation = runners[0]->GetComponent<Kvh::Controllers::Playables::AnimationController>();
  ASSERT_TRUE(animation->hasAnimator());
  // The animator in use must be the one on "Model", the animated body beside the skin. Had the
  // spawner handed over one from the loaded skin, this comparison would fail.
  EXPECT_EQ(animation->animator.get(), runners[0]->transform()->Find("Skin/Model")->gameObject()->GetComponent<engine::Animator>());
}

TEST_F(SkinTest, ASelectionNoBundleHoldsLoadsNothingAndSaysSo) {
  UnlockableObjectBase::SetSelectedIndex(UnlockableType::Character, 40);
  SpawnRunners();
  // A fixed number of steps, because waiting for AllSpawned would run into its limit: the player's
  // spawner never reports a skin for index 40.
  world.Step(5);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "There is no bundle that contains index with:40"));
  EXPECT_TRUE(Models(runners[0]).empty());
  EXPECT_FALSE(SpawnerOf(runners[0])->Spawned());
}

TEST_F(SkinTest, BlocksWearTheSelectedBlockSkin) {
  struct Case {
    int selected;
    const char* model;
    const char* mesh;
    float height;
  };
  const Case cases[] = {{0, "BlockSkin0", "Block", 0.34f}, {2, "BlockSkin2", "Crate", 0.4f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.model);
    UnlockableObjectBase::SetSelectedIndex(UnlockableType::Collectible, c.selected);
    auto* block = Spawn(content::templates::kMainCollectible)->GetComponent<Kvh::Entity::Collectibles::MainCollectible>();
    auto material = engine::Material::Create("Blue");
    // The selected index is passed in by the caller, read back from the stored selection. The
    // material given here must later appear on the skin's mesh, whichever model is loaded.
    block->SetCollectibleProps(nullptr, {0, 0, 0}, {0, 0, 0}, engine::Color(0, 0, 1, 1), material,
                               UnlockableObjectBase::GetSelectedIndex(UnlockableType::Collectible), 0, true, false,
                               nullptr);
    // The height is static, shared by all blocks, and is already right before any frame has
    // passed. It changes from 0.34 to 0.4 with the second case, while the model itself is looked
    // up only after three steps.
    EXPECT_FLOAT_EQ(Kvh::Entity::Collectibles::CollectibleBase::VerticalSize, c.height);
    world.Step(3);
    engine::Transform* skin = block->transform()->Find(std::string("Gfx/") + c.model);
    ASSERT_NE(skin, nullptr);
    auto* mesh = skin->GetChild(0)->gameObject();
    EXPECT_EQ(mesh->GetComponent<engine::MeshFilter>()->mesh()->name(), c.mesh);
    EXPECT_EQ(mesh->GetComponent<engine::MeshRenderer>()->sharedMaterials().front(), material);
    engine::DestroyImmediate(block->gameObject());
  }
}

}  // namespace
