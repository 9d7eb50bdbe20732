// The end screen's widgets where the level scene places them: the panel
// chooser, the wheel and its pointer, the late stop control.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/results/UINoThanksHolder.h"
#include "game/results/UITextColorAnimation.h"
#include "game/results/WheelAbActivator.h"
#include "game/results/WheelArrow.h"
#include "game/results/WheelMiniGame.h"
#include "platform/LocalPublisher.h"
#include "platform/Platform.h"
#include "tests/game/results/ResultsFixture.h"

using Kvh::Save::SaveSystem;

namespace {

TEST(WheelAbActivatorChoice, PanelByLevelAndRollingGroup) {
  struct Row {
    int snowRolling, level;
    bool doublePanel, themePanel;
  };
  const std::vector<Row> rows = {
      {3, 15, false, true}, {3, 9, true, false}, {3, 7, false, false}, {3, 0, false, true},
      {0, 7, true, false},  {0, 15, true, false}, {1, 5, true, false},
  };
  for (const auto& r : rows) {
    const auto c = WheelAbActivator::ChoiceFor(r.snowRolling, r.level);
    EXPECT_EQ(c.doublePanel, r.doublePanel) << r.snowRolling << " at " << r.level;
    EXPECT_EQ(c.themePanel, r.themePanel) << r.snowRolling << " at " << r.level;
  }
}

TEST(TextWave, OneCharacterStartsAtZero) {
  EXPECT_EQ(UITextColorAnimation::TimePosition(0, 1), 0.f);
  EXPECT_EQ(UITextColorAnimation::TimePosition(0, 0), 0.f);
  EXPECT_EQ(UITextColorAnimation::TimePosition(2, 5), 0.5f);
  EXPECT_EQ(UITextColorAnimation::TimePosition(4, 5), 1.f);
}

// The win panel's offer, shown with the panel.
struct EndWidgetsTest : ResultsTest {
  void SetUp() override {
    ResultsTest::SetUp();
    // The A/B groups as stored on this device.
    SaveSystem::SetIsDebug(true);
  }
  engine::Transform* Offer() { return canvas->transform()->Find("NormalPanel/Win/WheelOffer"); }
  void ShowWin() {
    // The publisher's SDK reports ready, as after the boot scene.
    platform::local::Publisher().BecomeReady();
    canvas->gameObject()->SetActive(true);
    canvas->normalPanel->SetActive(true);
    canvas->transform()->Find("NormalPanel/Win")->gameObject()->SetActive(true);
  }
};

TEST_F(EndWidgetsTest, ChooserShowsTheWheelOrTheThemeOffer) {
  struct Row {
    int snowRolling, level;
    bool wheel, theme;
  };
  for (const Row& r : std::vector<Row>{{0, 4, true, false}, {3, 10, false, true}}) {
    SCOPED_TRACE(std::to_string(r.snowRolling) + " at " + std::to_string(r.level));
    SaveSystem::SetSnowRolling(r.snowRolling);
    SaveSystem::SetLevel(r.level);
    LoadLevelScene(1);
    canvas = EndCanvas::instance.get();
    ASSERT_NE(Offer(), nullptr);
    auto* chooser = Offer()->gameObject()->GetComponent<WheelAbActivator>();
    ASSERT_NE(chooser->themePanel.get(), chooser->doublePanel.get()) << "the snow screens' theme offer";
    ShowWin();
    ASSERT_TRUE(world.StepUntil([&] { return chooser->chosen; }, 600));
    EXPECT_EQ(chooser->doublePanel->activeSelf(), r.wheel);
    EXPECT_EQ(chooser->themePanel->activeSelf(), r.theme);
  }
}

// The wheel swings 70 degrees each way in 1.5 s: two section pins pass the
// pointer on each swing, each a tick. Stopping it stops the ticks; the stop
// control shows 3 s late (at once in new-UI group 5).
TEST_F(EndWidgetsTest, WheelTicksAtEachSectionUntilStopped) {
  for (int newUi : {0, 5}) {
    SCOPED_TRACE("NewUi_AB " + std::to_string(newUi));
    SaveSystem::SetNewUiAB(newUi);
    SaveSystem::SetSnowRolling(0);
    LoadLevelScene(1);
    canvas = EndCanvas::instance.get();
    ShowWin();
    auto* wheelPanel = Offer()->Find("DoubleWheel");
    ASSERT_TRUE(world.StepUntil([&] { return wheelPanel->gameObject()->activeInHierarchy(); }, 600));
    auto* wheel = wheelPanel->gameObject()->GetComponent<WheelMiniGame>();
    auto* arrow = wheelPanel->Find("Arrow")->gameObject()->GetComponent<WheelArrow>();
    auto* stop = wheelPanel->Find("StopHolder")->gameObject()->GetComponent<UINoThanksHolder>()->noThanksButton.get();
    world.Step();
    EXPECT_EQ(stop->gameObject()->activeSelf(), newUi == 5);
    const int start = arrow->ticks;
    world.StepSeconds(1.5f);
    EXPECT_EQ(arrow->ticks - start, 2) << "one swing";
    world.StepSeconds(1.5f);
    EXPECT_EQ(arrow->ticks - start, 4) << "and back";
    world.StepSeconds(0.1f);
    ASSERT_TRUE(stop->gameObject()->activeInHierarchy()) << "shown by now";
    stop->Click();
    EXPECT_TRUE(wheel->stopped);
    const int ticks = arrow->ticks;
    const float angle = wheel->spinner->transform()->localEulerAngles().z;
    world.StepSeconds(2.f);
    EXPECT_EQ(arrow->ticks, ticks);
    EXPECT_EQ(wheel->spinner->transform()->localEulerAngles().z, angle);
  }
}

}  // namespace
