#include <memory>
#include <vector>

#include <algorithm>

#include "engine/physics/CharacterController.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/gameplay/characters/ColorSelector.h"
#include "game/results/ActivatableArea.h"
#include "game/results/EndStageAreaChanger.h"
#include "tests/game/results/ResultsFixture.h"

using namespace Kvh::Entity::Environment::LevelEnds;

namespace {

struct Area : ActivatableArea {
  using ActivatableArea::OnTriggerEnter;
};

struct EndStageAreaTest : ResultsTest {
  Area* area = nullptr;
  EndStageAreaChanger* changer = nullptr;
  engine::MeshRenderer* floor = nullptr;
  std::vector<engine::GameObject*> golds;

  void Build(int goldCount, engine::Color fixed = engine::Color(0, 0, 0, 1)) {
    auto* g = engine::GameObject::Create("Area");
    g->SetActive(false);  // fields first, as a template sets them
    area = g->AddComponent<Area>();
    area->_color = fixed;
    for (int i = 0; i < goldCount; ++i) {
      golds.push_back(engine::GameObject::Create("Gold", g->transform()));
      area->golds.emplace_back(golds.back());
    }
    auto* part = engine::GameObject::Create("Floor", g->transform());
    floor = part->AddComponent<engine::MeshRenderer>();
    floor->SetSharedMaterials({std::make_shared<engine::Material>("Edge"), std::make_shared<engine::Material>("Top")});
    changer = part->AddComponent<EndStageAreaChanger>();
    changer->materialIndex = 1;
    g->SetActive(true);
    world.Step();
  }
  engine::Color TopColour() { return floor->sharedMaterials()[1]->GetColor("_BaseColor"); }
};

TEST_F(EndStageAreaTest, FirstRunnerInDecidesTheColour) {
  Build(0);
  auto* first = Runner(false, 0, "");
  auto* second = Runner(false, 0, "");
  world.Step();
  area->OnTriggerEnter(*first->GetComponent<engine::CharacterController>());
  const engine::Color decided = TopColour();
  area->OnTriggerEnter(*second->GetComponent<engine::CharacterController>());
  EXPECT_TRUE(changer->changed);
  EXPECT_EQ(TopColour().r, decided.r);
  EXPECT_EQ(TopColour().g, decided.g);
  EXPECT_EQ(TopColour().b, decided.b);
  // Full value, saturation 0.75: the brightest channel is 1.
  EXPECT_NEAR(std::max({decided.r, decided.g, decided.b}), 1.f, 1e-4f);
}

TEST_F(EndStageAreaTest, FixedColourKeepsItsHue) {
  Build(0, engine::Color(0.5f, 0.f, 0.f, 1.f));
  auto* runner = Runner(false, 0, "");
  world.Step();
  area->OnTriggerEnter(*runner->GetComponent<engine::CharacterController>());
  const engine::Color c = TopColour();
  EXPECT_NEAR(c.r, 1.f, 1e-4f);
  EXPECT_NEAR(c.g, 0.25f, 1e-4f);
  EXPECT_NEAR(c.b, 0.25f, 1e-4f);
}

// At least 15 decorations go; with ten, all of them.
TEST_F(EndStageAreaTest, DecorationsThinnedWhenCreated) {
  Build(10);
  world.Step();
  for (auto& g : area->golds) EXPECT_FALSE(g);
}

TEST_F(EndStageAreaTest, SomeDecorationsStayWhenThereAreMany) {
  Build(30);
  world.Step();
  int left = 0;
  for (auto& g : area->golds) left += g ? 1 : 0;
  EXPECT_GE(left, 30 - 24);
  EXPECT_LE(left, 30 - 15);
}

}  // namespace
