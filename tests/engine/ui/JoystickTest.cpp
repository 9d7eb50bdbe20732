#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Joystick.h"

using engine::GameObject;
using engine::Joystick;

namespace {
// A fixed stick: a touch area over the lower screen, a 200 px background
// at the area's centre (the screen centre here) and a handle inside it.
struct JoystickTest : UiFixture, ::testing::Test {
  Joystick* stick = nullptr;
  engine::RectTransform* handle = nullptr;

  void SetUp() override {
    GameObject* area = Element("Joystick", {0, 0}, {1080, 1200});
    GameObject* bg = Element("Background", {0, 0}, {200, 200}, area);
    handle = engine::RectTransform::Of(Element("Handle", {0, 0}, {80, 80}, bg));
    bg->GetComponent<engine::Image>()->raycastTarget = false;
    handle->GetComponent<engine::Image>()->raycastTarget = false;
    stick = area->AddComponent<Joystick>();
    stick->background = engine::RectTransform::Of(bg);
    stick->handle = handle;
    world.Step();
  }

  // Presses at the stick's centre and drags by `offset` pixels.
  void Drag(glm::vec2 offset) {
    Down(kCentre);
    world.Step();
    Move(kCentre + offset);
    world.Step();
  }
};
}  // namespace

TEST_F(JoystickTest, DirectionFromADragIsTheOffsetOverTheRadiusClampedToOne) {
  struct Case {
    glm::vec2 offset;
    float deadZone;
    glm::vec2 expected;
  };
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {{100, 0}, 0.f, {1, 0}},    {{50, 0}, 0.f, {0.5f, 0}},   {{0, -300}, 0.f, {0, -1}},
      {{300, 300}, 0.f, {d, d}},  {{15, 0}, 0.2f, {0, 0}},     {{-30, 40}, 0.2f, {-0.3f, 0.4f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset.x << "," << c.offset.y);
    stick->deadZone = c.deadZone;
    Drag(c.offset);
    EXPECT_NEAR(stick->Horizontal(), c.expected.x, 1e-5f);
    EXPECT_NEAR(stick->Vertical(), c.expected.y, 1e-5f);
    // The handle sits at the input times the radius.
    EXPECT_NEAR(handle->anchoredPosition().x, c.expected.x * 100.f, 1e-3f);
    EXPECT_NEAR(handle->anchoredPosition().y, c.expected.y * 100.f, 1e-3f);
    Up(kCentre + c.offset);
    world.Step();
    EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
    EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0.f));
  }
}

TEST_F(JoystickTest, ResetsAtTimeScaleZeroOnPauseAndWhileHidden) {
  Drag({100, 0});
  ASSERT_FLOAT_EQ(stick->Horizontal(), 1.f);

  engine::Time::SetTimeScale(0.f);
  world.Step();
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
  EXPECT_EQ(handle->anchoredPosition(), glm::vec2(0.f));

  // Back to normal time, the held finger steers again once it moves.
  engine::Time::SetTimeScale(1.f);
  Move(kCentre + glm::vec2(0, 50));
  world.Step();
  EXPECT_FLOAT_EQ(stick->Vertical(), 0.5f);

  engine::Application::SendPause(true);
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
  Up(kCentre);
  world.Step();

  // Hidden: pointers and scripted input are ignored.
  stick->Hide();
  EXPECT_FALSE(stick->background->gameObject()->activeSelf());
  Drag({100, 0});
  stick->SetInput({1, 0});
  EXPECT_EQ(stick->Direction(), glm::vec2(0.f));
  Up(kCentre);
  world.Step();
  stick->Show();
  stick->SetInput({3, 4});  // the autoplay driver steers through this
  EXPECT_NEAR(stick->Horizontal(), 0.6f, 1e-6f);
  EXPECT_NEAR(stick->Vertical(), 0.8f, 1e-6f);
}

TEST_F(JoystickTest, ScaledCanvasAndFloatingStickFromAScriptedDrag) {
  // At twice the scale the background covers 400 screen pixels.
  auto* scaler = canvas->gameObject()->AddComponent<engine::CanvasScaler>();
  scaler->scaleFactor = 2.f;
  stick->joystickType = engine::JoystickType::Floating;
  auto script = engine::ScriptedInput::Create();
  const glm::vec2 press = kCentre + glm::vec2(-300, -400);  // anywhere on the area
  script->Drag(0, press, press + glm::vec2(100, 0), 4, 0, false);
  script->Start();
  world.Step();
  // The background jumped under the finger.
  EXPECT_NEAR(stick->background->transform()->position().x, press.x, 1e-3f);
  EXPECT_TRUE(stick->background->gameObject()->activeSelf());
  world.Step(4);
  EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
  EXPECT_TRUE(stick->isDragging());
}
