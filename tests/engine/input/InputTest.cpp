/*
 * Feeds touch and key events into Input, either through a ScriptedInput or by Enqueue, and checks
 * the state that shows after each world.Step. Events take effect when the world is stepped, so
 * queries belong after a step. The common rule is that a press and its release show in separate
 * frames even when both were queued together, so polling once per frame misses neither.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/World.h"

using engine::Input;
using engine::InputEvent;
using engine::KeyCode;
using engine::TouchPhase;

namespace {
struct InputTest : ::testing::Test {
  engine::testing::World world;
  // The first touch's phase after each of `frames` frames (-1: no touch).
  std::vector<int> Phases(int frames) {
    std::vector<int> out;
    for (int i = 0; i < frames; ++i) {
      world.Step();
      out.push_back(Input::touchCount() ? static_cast<int>(Input::GetTouch(0).phase) : -1);
    }
    return out;
  }
};
// Plain ints, so that phases can share a vector with -1 for a frame without a touch.
constexpr int B = static_cast<int>(TouchPhase::Began), M = static_cast<int>(TouchPhase::Moved),
              S = static_cast<int>(TouchPhase::Stationary), E = static_cast<int>(TouchPhase::Ended);
}  // namespace

TEST_F(InputTest, TouchPhasesLastOneFrameEachAndAQuickTapIsNotLost) {
  auto script = engine::ScriptedInput::Create();
  script->Drag(0, {100, 100}, {160, 100}, 2);  // down, two moves, up
  script->Start();
  EXPECT_EQ(Phases(6), (std::vector<int>{B, M, M, E, -1, -1}));
  EXPECT_TRUE(script->finished());

  // Down and up queued for the same frame: Began, then Ended next frame.
  Input::Enqueue(InputEvent::TouchDown(3, {10, 20}));
  Input::Enqueue(InputEvent::TouchMove(3, {15, 20}));
  Input::Enqueue(InputEvent::TouchUp(3, {15, 20}));
  world.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The queued move already counts towards the position, though the phase is still Began. Only the
  // release is held back to the next frame.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(15, 20));
  EXPECT_TRUE(Input::GetMouseButton(0) == false);  // finger 3 does not drive the mouse
  world.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Phases(1), (std::vector<int>{-1}));

  // A held finger with no news is stationary; finger 0 drives mouse button 0.
  Input::Enqueue(InputEvent::TouchDown(0, {5, 5}));
  // No further events are queued, so the touch persists by itself: Began once, then Stationary for
  // as long as the finger stays down.
  EXPECT_EQ(Phases(3), (std::vector<int>{B, S, S}));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), glm::vec3(5, 5, 0));
  EXPECT_FALSE(Input::mouseFromDevice());

  engine::Log::Clear();
  // Finger 0 is still down, so index 0 is the one valid index. A bad index is logged and the call
  // still returns.
  Input::GetTouch(4);
  EXPECT_TRUE(engine::Log::Contains("Input.GetTouch: index 4 out of range"));
}

TEST_F(InputTest, KeyDownAndUpHoldForExactlyOneFrame) {
  auto script = engine::ScriptedInput::Create();
  // The press shows in the second frame of the script, is held for two frames and is released in
  // the fourth. GetKey is already false in the frame where GetKeyUp is true.
  script->KeyPress(1, KeyCode::S, 2);
  script->Start();
  struct Frame {
    bool down, held, up;
  };
  std::vector<Frame> seen;
  for (int i = 0; i < 5; ++i) {
    world.Step();
    seen.push_back({Input::GetKeyDown(KeyCode::S), Input::GetKey(KeyCode::S), Input::GetKeyUp(KeyCode::S)});
  }
  const Frame expected[] = {{false, false, false}, {true, true, false}, {false, true, false}, {false, false, true},
                            {false, false, false}};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(seen[i].down, expected[i].down);
    EXPECT_EQ(seen[i].held, expected[i].held);
    EXPECT_EQ(seen[i].up, expected[i].up);
  }

  // A press and release in one frame still shows the press first.
  Input::Enqueue(InputEvent::KeyDown(KeyCode::U));
  Input::Enqueue(InputEvent::KeyUp(KeyCode::U));
  world.Step();
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::U));
  world.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::U));
  EXPECT_FALSE(Input::anyKey());
}
