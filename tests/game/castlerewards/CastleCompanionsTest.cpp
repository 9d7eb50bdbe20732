/*
 * Checks the double-tap detector and the coin converter inside a freshly instantiated castle area,
 * and the coin label found in the loaded scene. Input is scripted by frame and movement is made in
 * fixed steps, so each expected count follows from frame and distance arithmetic. Results are
 * gathered by handlers on static events, or read straight from the label.
 */
#include <memory>

#include "content/scenes/CastleScenes.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CharacterController.h"
#include "engine/ui/Text.h"
#include "game/core/MoneyManager.h"
#include "game/results/castle/CastleCashText.h"
#include "game/results/castle/CastleCoinConverterArea.h"
#include "game/results/castle/CastleDoubleTapListener.h"
#include "tests/game/castlerewards/CastleRewardsFixture.h"

namespace {

// The castle area as the end stage places it.
struct CastleAreaTest : CastleRewardsTest {
  engine::GameObject* area = nullptr;
  void SetUp() override {
    CastleRewardsTest::SetUp();
    area = engine::Instantiate(engine::Template::Find(content::scenes::kCastleAreaTemplate));
    ASSERT_NE(area, nullptr);
    world.Step();
  }
};

struct TapCase {
  const char* name;
  int secondStart;  // frames after the first tap ends
  // The hold does not count against the window: a second touch starting 10 frames after the first
  // tap still pairs, though it lasts 90 frames.
  int secondHold;   // frames the second touch is held
  int fingers;      // fingers per touch
  int notices;
};

// 60 frames a second; the area's window is 0.3 s (18 frames).
const TapCase kTaps[] = {
    {"two quick taps", 6, 2, 1, 1},
    {"second tap held long, started in time", 10, 90, 1, 1},
    {"second tap too late", 30, 2, 1, 0},
    {"two fingers at once, twice", 6, 2, 2, 0},
};

TEST_F(CastleAreaTest, DoubleTapWithinTheWindow) {
  auto* listener = area->GetComponentInChildren<CastleDoubleTapListener>(true);
  ASSERT_NE(listener, nullptr) << "the castle area places the double-tap detector";
  for (const auto& c : kTaps) {
    SCOPED_TRACE(c.name);
    int notices = 0;
    const auto token = CastleDoubleTapListener::onDoubleTap.Add([&] { ++notices; });
    auto input = engine::ScriptedInput::Create();
    for (int f = 0; f < c.fingers; ++f) {
      input->Tap(1, {100.f + 50.f * f, 100.f}, 2, f);
      // The first tap starts at frame 1 and lasts 2, so it ends at frame 3; with secondStart 6 the
      // second begins at frame 9. Extra fingers land 50 units further along x in the same frames.
      input->Tap(1 + 2 + c.secondStart, {100.f + 50.f * f, 100.f}, c.secondHold, f);
    }
    input->Start();
    // Runs 37 frames past the end of the second tap, since 3 of the 40 are used up by the first,
    // so a late notice would still be counted.
    world.Step(c.secondStart + c.secondHold + 40);
    input->Stop();
    CastleDoubleTapListener::onDoubleTap.Remove(token);
    EXPECT_EQ(notices, c.notices);
    // Idles longer than the 18-frame window, so this case's last tap cannot pair with the next
    // one's first.
    world.Step(30);
  }
}

// A runner walking through the converter area is reported in and out once.
TEST_F(CastleAreaTest, CoinConverterReportsTheRunner) {
  auto* areaObject = area->transform()->Find("CoinConverterArea");
  ASSERT_NE(areaObject, nullptr) << "the castle area places the coin converter";
  int in = 0, out = 0;
  CastleCoinConverterArea::PlayerOnConverter.Add([&] { ++in; });
  CastleCoinConverterArea::PlayerExitConverter.Add([&] { ++out; });
  auto* walker = engine::GameObject::Create("Walker");
  auto* controller = walker->AddComponent<engine::CharacterController>();
  const glm::vec3 centre = areaObject->position();
  walker->transform()->SetPosition(centre + glm::vec3(-8.f, 0.f, 0.f));
  world.Step(3);
  EXPECT_EQ(in, 0);
  // 80 moves of 0.2 cover 16 units, from 8 before the centre to 8 beyond it, so the walker both
  // enters and leaves.
  for (int i = 0; i < 80; ++i) {
    controller->Move({0.2f, 0.f, 0.f});
    world.Step();
  }
  EXPECT_EQ(in, 1);
  EXPECT_EQ(out, 1);
}

// The castle scenes' coin label follows the balance.
TEST_F(CastleRewardsTest, CastleCoinLabelFollowsTheBalance) {
  auto* label = Find<CastleCashText>();
  ASSERT_NE(label, nullptr);
  world.Step();
  EXPECT_EQ(label->castleCash->text(), std::to_string(MoneyManager::GetCash()));
  MoneyManager::AddCash(250);
  // Read without a step after AddCash, so the label has to change within that call and not on the
  // next frame.
  EXPECT_EQ(label->castleCash->text(), std::to_string(MoneyManager::GetCash()));
}

}  // namespace
