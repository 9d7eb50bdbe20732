// The end stage's coloured areas on a real arena: the first runner in
// decides an area's colour; decorations are thinned when the stage is made.
#include <algorithm>
#include <string>
#include <vector>

#include "content/endstage/EndStage.h"
#include "engine/animation/Animation.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/gameplay/world/CollectibleBase.h"
#include "game/gameplay/world/IColorSelector.h"
#include "game/results/ActivatableArea.h"
#include "game/results/ActivatableLastArea.h"
#include "game/results/EndStageAreaChanger.h"
#include "tests/game/results/ResultsFixture.h"

using namespace Kvh::Entity::Environment::LevelEnds;
using Kvh::Entity::Collectibles::ColorsEqual;

namespace {

// Fixture for the tests below: it finds an area under the finish by name and reads back what its
// changers did to the materials, so the tests compare rendered state and not just flags.
struct EndStageAreaTest : ArenaFinishTest {
  // Gives null both for a missing child and for a child without the component, so callers assert
  // the result before using it.
  ActivatableArea* Area(const std::string& name) const {
    auto* t = finish->transform()->Find(name);
    return t ? t->GetComponent<ActivatableArea>() : nullptr;
  }
  static std::vector<EndStageAreaChanger*> Changers(ActivatableArea* area) {
    return area->GetComponentsInChildren<EndStageAreaChanger>(true);
  }
  static engine::Color ColourOf(engine::GameObject* runner) {
    return runner->GetComponent<Kvh::DataHolders::IColorSelector>()->Color();
  }
  // The area's tint for a runner colour: its hue at saturation 0.75, full value.
  static engine::Color Tint(engine::Color c) {
    // Only the hue is carried over; the runner's own saturation and value are read and dropped. A
    // dark red (0.5, 0, 0) has hue 0 and becomes (1, 0.25, 0.25).
    float h = 0, s = 0, v = 0;
    engine::Color::RGBToHSV(c, h, s, v);
    return engine::Color::HSVToRGB(h, 0.75f, 1.f, true);
  }
  // Reads the slot the changer names in materialIndex; the index is not checked here, so it must
  // fit the renderer's material list.
  static engine::Color TopOf(EndStageAreaChanger* changer) {
    auto* r = changer->_renderer.get();
    return r->sharedMaterials()[static_cast<size_t>(changer->materialIndex)]->GetColor("_BaseColor");
  }
  // Runners walk towards +z, so this stays true once the runner is at or past the given depth.
  bool Inside(engine::GameObject* runner, float z) const { return Local(runner).z >= z; }
};

TEST_F(EndStageAreaTest, FirstRunnerIntoTheApproachDecidesItsColour) {
  auto* approach = Area("Approach");
  ASSERT_NE(approach, nullptr);
  auto* top = Area("Top");
  ASSERT_NE(top, nullptr);
  EXPECT_NE(dynamic_cast<ActivatableLastArea*>(top), nullptr) << "the top is the stage's last area";
  const auto changers = Changers(approach);
  ASSERT_FALSE(changers.empty());
  engine::GameObject* ai = ais.front();
  // With equal colours the last tint check would pass even if the second runner had repainted the
  // area.
  ASSERT_FALSE(ColorsEqual(ColourOf(player), ColourOf(ai)));

  // The player walks from the last stage's floor into the approach; the AI
  // follows it in.
  const float into = -content::endstage::kApproachDepth * 0.5f;
  // The AI starts two units further back and to the side, so the player is the first one in.
  PlaceAt(player, {-1.5f, 0.5f, -12.f});
  PlaceAt(ai, {1.5f, 0.5f, -14.f});
  ASSERT_TRUE(Walk(player, {0, 0, 1}, [&] { return Inside(player, into); }));
  // Walk stops on position alone; the extra steps let the area react before its state is read.
  world.Step(2);
  // Taken once, before the AI enters, and compared again after it.
  const engine::Color want = Tint(ColourOf(player));
  for (auto* c : changers) {
    SCOPED_TRACE(c->gameObject()->name());
    EXPECT_TRUE(c->changed);
    EXPECT_TRUE(ColorsEqual(TopOf(c), want));
    // The largest channel of a colour is its HSV value.
    EXPECT_NEAR(std::max({TopOf(c).r, TopOf(c).g, TopOf(c).b}), 1.f, 1e-4f) << "full value";
    ASSERT_TRUE(c->edgeGlow);
    EXPECT_TRUE(c->edgeGlow->isPlaying());
    EXPECT_TRUE(ColorsEqual(c->edgeGlow->main.startColor, ColourOf(player))) << "the glow takes the colour itself";
    ASSERT_FALSE(c->anims.empty());
    for (auto& a : c->anims) EXPECT_TRUE(a->isPlaying());
  }

  ASSERT_TRUE(Walk(ai, {0, 0, 1}, [&] { return Inside(ai, into); }));
  world.Step(2);
  for (auto* c : changers) EXPECT_TRUE(ColorsEqual(TopOf(c), want)) << "a second runner changes nothing";
  for (auto* c : Changers(top)) EXPECT_FALSE(c->changed) << "nobody reached the top";
}

// Each area of the stage loses 15 to 24 of its decorations when made.
TEST_F(EndStageAreaTest, DecorationsThinnedWhenTheStageIsMade) {
  for (const char* name : {"Approach", "Top"}) {
    SCOPED_TRACE(name);
    auto* area = Area(name);
    ASSERT_NE(area, nullptr);
    // Removed decorations leave empty entries, so the list keeps its full size and the survivors
    // are the entries still set.
    ASSERT_EQ(static_cast<int>(area->golds.size()), content::endstage::kGoldsPerArea);
    const int left = static_cast<int>(std::count_if(area->golds.begin(), area->golds.end(), [](auto& g) { return !!g; }));
    EXPECT_GE(left, content::endstage::kGoldsPerArea - 24);
    EXPECT_LE(left, content::endstage::kGoldsPerArea - 15);
  }
}

}  // namespace
