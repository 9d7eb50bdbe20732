/*
 * Builds an AI brain in an otherwise empty world, with fakes for the runner parts around it. A
 * test creates a runner with MakeBrain(), sets what the brain reads through the public fields of
 * the fakes, steps the world and then looks at the recorded path requests. Colour records come
 * from a real ColorHolder and blocks from a real spawner, both created in SetUp(), so neither may
 * be used before it has run. Nothing walks here: a runner reaches its target only when the test
 * calls Arrive().
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/Layers.h"
#include "content/templates/Blocks.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/World.h"
#include "game/gameplay/characters/AnimationController.h"
#include "game/gameplay/characters/IAStarPathRequester.h"
#include "game/gameplay/characters/ICharacterCollectibleHandler.h"
#include "game/gameplay/characters/Interactable.h"
#include "game/gameplay/characters/TargetFinder.h"
#include "game/gameplay/world/ColorHolder.h"
#include "game/gameplay/world/ICharacterPassableHandler.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/gameplay/world/MainCollectible.h"
#include "game/gameplay/world/MainCollectibleSpawner.h"

namespace ai_test {

using Kvh::DataHolders::ColorHolder;
using Kvh::Entity::Collectibles::MainCollectible;
using Kvh::Entity::Collectibles::MainCollectibleSpawner;
using Kvh::Utility::TargetFinder;
using Status = TargetFinder::Status;

// Stand-ins for the runner parts around the brain, so that a test sets what
// the brain reads and sees what it asks for.

// Records every path request; Arrive() reports the path's end.
struct RecordingRequester : engine::Behaviour, Kvh::Actions::Movement::IAStarPathRequester {
  // Oldest first, so a test can check both how often the brain asked and for what.
  std::vector<glm::vec3> requests;
  int removed = 0;
  engine::Event<>& OnJobDone() override { return onJobDone; }
  void UpdateTarget(glm::vec3 target) override { requests.push_back(target); }
  // Leaves no trace: a random walk shows up neither in the requests nor in Target().
  void GoRandom(std::optional<glm::vec3>) override {}
  void RemovePath() override { ++removed; }
  std::shared_ptr<engine::Path> path() const override { return nullptr; }
  // The zero vector before the first request. A request for the origin looks the same, so check
  // the requests when the difference matters.
  glm::vec3 Target() const override { return requests.empty() ? glm::vec3(0.f) : requests.back(); }
  void Arrive() { onJobDone(); }
  engine::Event<> onJobDone;
};

// A stack whose count and touched-last flag the test sets.
struct FakeStack : engine::Behaviour, Kvh::Entity::Collectibles::Collectors::ICharacterCollectibleHandler {
  // Independent of the block list, which stays empty: with count at 5, ballCount() gives 5 while
  // _characterCollectibles() has no entries. Hits and added blocks do not change it either.
  int count = 0;
  bool touchedLast = false;
  // A member because the getter returns a reference, which must outlive the call.
  std::vector<engine::Ref<Kvh::Entity::Collectibles::ICollectible>> none;
  const std::vector<engine::Ref<Kvh::Entity::Collectibles::ICollectible>>& _characterCollectibles() const override {
    return none;
  }
  int ballCount() const override { return count; }
  bool IsTouchedLast() const override { return touchedLast; }
  void SetIsTouchedLast(bool touched) override { touchedLast = touched; }
  void GetHitByAnother(float, glm::vec3, float) override {}
  void GetHitByAnotherRandomDir(float, glm::vec3, float) override {}
  void AddHackyCollectible(int) override {}
  void CastleClaimCollectibleRewardSpawner(std::vector<engine::Transform*>, std::shared_ptr<engine::AnimatorController>,
                                           std::shared_ptr<AtlasHolderSO>) override {}
  void JustExplodeCollectibles(float, glm::vec3, float, bool) override {}
  Kvh::Entity::Collectibles::CollectibleHolder* GetHolder() const override { return nullptr; }
};

// The test writes the stage directly; no passable has to be passed to raise it.
struct FakeStage : engine::Behaviour, Kvh::Entity::Passables::ICharacterPassableHandler {
  int stage = 0;
  int StageIndex() const override { return stage; }
};

// Hands out a colour record when the test says so.
struct FakeColorSelector : engine::Behaviour, Kvh::DataHolders::IColorSelector {
  // Null until Set() is called. Until then the colour is a default one and the material is null.
  std::shared_ptr<AtlasHolderSO> atlas;
  engine::Event<std::shared_ptr<AtlasHolderSO>> onColorSet;
  engine::Event<std::shared_ptr<AtlasHolderSO>>& OnColorSet() override { return onColorSet; }
  engine::Color Color() const override { return atlas ? atlas->GetColor() : engine::Color(); }
  std::shared_ptr<AtlasHolderSO> skinSo() const override { return atlas; }
  std::shared_ptr<engine::Material> GetMaterial() const override { return atlas ? atlas->GetMaterial() : nullptr; }
  void Set(std::shared_ptr<AtlasHolderSO> a) {
    // Stored before the event is raised, so a listener that asks for Color() or skinSo() during
    // the call already gets the new record.
    atlas = std::move(a);
    onColorSet(atlas);
  }
};

// One AI brain on a runner made of the stand-ins above, plus an animator
// with the "Speed" parameter and a hit trigger child.
struct Brain {
  // Plain pointers without ownership: the objects live in the test's world, so copies of this
  // struct are cheap and none may be used after the world is gone.
  engine::GameObject* root = nullptr;
  TargetFinder* finder = nullptr;
  RecordingRequester* requester = nullptr;
  FakeStack* stack = nullptr;
  FakeStage* stage = nullptr;
  FakeColorSelector* colour = nullptr;
  engine::Animator* animator = nullptr;
  Kvh::Interactions::Interactable* interactable = nullptr;
};

struct AITest : ::testing::Test {
  engine::testing::World world{engine::testing::WorldOptions{.contentDir = content::ContentDir()}};
  MainCollectibleSpawner* spawner = nullptr;

  void SetUp() override {
    // The templates have to be registered before the spawner is given one, and the ColorHolder
    // must exist before Colour() is asked for a record. The closing step gives both objects a
    // frame before the test body runs.
    content::RegisterAll();
    engine::GameObject::Create("ColorHolder")->AddComponent<ColorHolder>();
    spawner = engine::GameObject::Create("BlockSpawner")->AddComponent<MainCollectibleSpawner>();
    spawner->collectibleTemplate = engine::Template(content::templates::kMainCollectible);
    world.Step();
  }

  static std::shared_ptr<AtlasHolderSO> Colour(int entry) { return ColorHolder::GetAtlas(entry); }

  Brain MakeBrain(glm::vec3 position = glm::vec3(0.f), int colourEntry = 1) {
    Brain b;
    // The runner is assembled as one unit. The finder goes on last, when the fakes, the animator
    // and the hit child it works with are already in place.
    engine::BuildScope([&] {
      b.root = engine::GameObject::Create("AI");
      b.root->transform()->SetPosition(position);
      b.requester = b.root->AddComponent<RecordingRequester>();
      b.stack = b.root->AddComponent<FakeStack>();
      b.stage = b.root->AddComponent<FakeStage>();
      b.colour = b.root->AddComponent<FakeColorSelector>();
      b.animator = b.root->AddComponent<engine::Animator>();
      auto controller = std::make_shared<engine::AnimatorController>();
      controller->AddParameter("Speed", engine::AnimatorControllerParameterType::Float);
      engine::AnimatorState idle;
      idle.name = "Idle";
      controller->baseLayer().states.push_back(idle);
      b.animator->SetRuntimeAnimatorController(controller);
      auto* animation = b.root->AddComponent<Kvh::Controllers::Playables::AnimationController>();
      animation->SetAnimator(b.animator);
      auto* hit = engine::GameObject::Create("Hit", b.root->transform());
      b.interactable = hit->AddComponent<Kvh::Interactions::Interactable>();
      b.finder = b.root->AddComponent<TargetFinder>();
    });
    // Outside the build scope on purpose: the event is not replayed to late listeners, so it is
    // raised once the finder is on the runner to hear it.
    b.colour->Set(Colour(colourEntry));
    return b;
  }

  // A block of a colour record lying at `spot` on a stage.
  MainCollectible* Block(glm::vec3 spot, const std::shared_ptr<AtlasHolderSO>& atlas, int stage = 0) {
    // The spawner returns a more general type; the cast gives null if the template's block is not
    // a MainCollectible.
    auto* c = spawner->SpawnCollectible(spot, glm::vec3(0.f), atlas, stage, true, false, false);
    return dynamic_cast<MainCollectible*>(c);
  }
};

}  // namespace ai_test
