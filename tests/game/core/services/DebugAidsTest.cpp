/*
 * Exercises the frame-rate counter, the error overlay and the timer event. The first two are
 * components on fresh objects in a test world, and their effects, including removing themselves,
 * are checked after the world has stepped. Each depends on a switch, the FPS preference or the
 * debug flag, which is set before the component is added. The timer event needs no world, because
 * its listener list is static and shared by the whole process.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/testing/World.h"
#include "game/core/Deb.h"
#include "game/core/DebugOverlay.h"
#include "game/core/FPSCounter.h"
#include "game/core/SaveSystem.h"
#include "game/core/TimerHackEvent.h"

namespace {
bool SameRect(const engine::Rect& a, const engine::Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
}  // namespace

TEST(FPSCounter, WithoutThePreferenceTheCounterObjectIsGone) {
  engine::testing::World world;
  // The Ref turns false once its object is destroyed, so it can still be tested after the step,
  // when a raw pointer would dangle.
  engine::Ref<engine::GameObject> obj(engine::GameObject::Create("fps"));
  obj->AddComponent<FPSCounter>();
  world.Step();
  EXPECT_FALSE(obj);
}

TEST(FPSCounter, ShowsTheRateInItsBoxMeasuredTenTimesPerScaledSecond) {
  engine::testing::World world;
  FPSCounter::SetFPS(1);
  auto* counter = engine::GameObject::Create("fps")->AddComponent<FPSCounter>();
  world.Step(10);
  ASSERT_TRUE(counter->box && counter->label);
  EXPECT_TRUE(SameRect(DebugOverlay::RectOf(counter->box->gameObject()), {5, 305, 85, 25}));
  EXPECT_EQ(counter->label->color, engine::Color::black());
  EXPECT_EQ(counter->label->fontSize, 18.f);
  EXPECT_FLOAT_EQ(counter->count, 60.f);  // 1 / the unscaled frame time
  EXPECT_EQ(counter->label->text(), "FPS: 60");

  // Every frame a slightly different length: the count changes only when measured.
  for (float scale : {1.f, 0.5f}) {
    SCOPED_TRACE(scale);
    engine::Time::SetTimeScale(scale);
    int changes = 0;
    float last = counter->count;
    const double start = engine::Time::timeAsDouble();
    // The loop is bounded by the engine clock and not by a frame count, so the same ten
    // measurements are expected at both time scales. The 1e-6 keeps rounding in the summed frame
    // times from adding an extra frame.
    for (int i = 0; engine::Time::timeAsDouble() - start < 1.0 - 1e-6; ++i) {
      // Frame lengths cycle from 0.01 to 0.01049 s, which are rates from 100 down to about 95.3.
      // With equal frames a new measurement would give the old count and go unnoticed.
      engine::Application::Step(0.01f + 1e-5f * static_cast<float>(i % 50));
      if (counter->count != last) ++changes;
      last = counter->count;
    }
    EXPECT_NEAR(changes, 10, 1);
  }

  // Halves round to even.
  for (auto [count, shown] : {std::pair{60.5f, "FPS: 60"}, {61.5f, "FPS: 62"}, {59.4f, "FPS: 59"}}) {
    counter->count = count;
    EXPECT_EQ(counter->Label(), shown);
  }
}

TEST(Deb, OutsideDebugModeTheOverlayRemovesItself) {
  engine::testing::World world;
  auto* obj = engine::GameObject::Create("deb");
  obj->AddComponent<Deb>();
  world.Step();
  // Only the component goes; its object stays and can still be queried.
  EXPECT_EQ(obj->GetComponent<Deb>(), nullptr);
  engine::Log::Error("after it went");
  world.Step();  // nothing left to read the log
}

TEST(Deb, OnlyErrorsAndExceptionsReplaceTheShownTextAndEditsReplaceIt) {
  engine::testing::World world;
  Kvh::Save::SaveSystem::SetIsDebug(true);
  engine::Log::Error("before the overlay");
  auto* deb = engine::GameObject::Create("deb")->AddComponent<Deb>();
  world.Step();
  EXPECT_EQ(deb->stack, "");
  ASSERT_TRUE(deb->textArea);
  EXPECT_TRUE(SameRect(DebugOverlay::RectOf(deb->textArea->gameObject()),
                       {10, 10, static_cast<float>(engine::Screen::width() - 10), 150}));

  engine::Log::Info("an ordinary line");
  engine::Log::Warning("a warning");
  world.Step();
  EXPECT_EQ(deb->stack, "");

  // Both errors fall into one frame, and the later one wins: texts are replaced, not joined.
  engine::Log::Error("first error");
  engine::Log::Error("second error");
  world.Step();
  EXPECT_EQ(deb->output, "second error");
  EXPECT_EQ(deb->stack, "second error");
  EXPECT_EQ(deb->textArea->text(), "second error");

  // The listener's exception does not leave the call, or the test would end here. Its message
  // reaches the overlay like a logged error.
  engine::Event<> faulty;
  faulty.Add([] { throw std::runtime_error("boom"); });
  faulty();
  world.Step();
  EXPECT_NE(deb->stack.find("boom"), std::string::npos);

  deb->textArea->SetText("edited by hand");
  world.Step();
  EXPECT_EQ(deb->stack, "edited by hand");
  EXPECT_EQ(deb->textArea->text(), "edited by hand");

  // The box follows the screen after creation: 720 - 10 gives a width of 710.
  engine::Screen::SetResolution(720, 1280);
  world.Step();
  EXPECT_EQ(DebugOverlay::RectOf(deb->textArea->gameObject()).width, 710.f);
}

TEST(TimerHackEvent, InvokePassesTheValueToListenersAndIsHarmlessWithoutThem) {
  TimerHackEvent::Invoke(5);
  int got = 0;
  auto token = TimerHackEvent::Timer.Add([&](int i) { got += i; });
  TimerHackEvent::Invoke(30);
  TimerHackEvent::Invoke(-10);
  EXPECT_EQ(got, 20);
  // The listener holds a reference to the local got, so it must leave the static event before the
  // test returns.
  TimerHackEvent::Timer.Remove(token);
}
