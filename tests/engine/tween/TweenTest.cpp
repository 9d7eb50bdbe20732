/*
 * Runs single tweens frame by frame in a world with 0.25 s steps, so expected values are simple
 * fractions of the way from start to end. Value drives a plain float through a getter and a
 * setter, while the transform verbs act on game objects. The tests hold on to the returned
 * handles, or use the target, to pause, rewind, complete or kill what they started. Callbacks
 * capture locals by reference, so a tween that could outlive them must be killed or finished
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Time;
using engine::Tween;
using engine::TweenHandle;

namespace {
engine::testing::WorldOptions QuarterSecondFrames() {
  engine::testing::WorldOptions o;
  o.dt = 0.25f;
  return o;
}

struct TweenTest : ::testing::Test {
  engine::testing::World world{QuarterSecondFrames()};
  GameObject* go = GameObject::Create("box");
  engine::Transform* box = go->transform();
  float value = 0;
  // The getter supplies the start value and the setter receives each new one. Linear easing makes
  // the result follow elapsed time directly: Value(1, 1) from 0 reads 0.25 after one frame.
  TweenHandle Value(float to, float duration) {
    return Tween::To<float>([this] { return value; }, [this](float v) { value = v; }, to, duration)
        .SetEase(Ease::Linear);
  }
};
}  // namespace

TEST_F(TweenTest, LoopTypesShapeEachLoop) {
  struct Case {
    int loops;
    LoopType type;
    float at;
    float expected;
    int stepsDone;
    bool finished;
  };
  // Incremental starts each loop where the last one ended: 1.25 s gives 1 + 0.25. A count of -1
  // repeats without end; at 10.25 s ten loops are done, and since Yoyo turns around after each
  // loop, the eleventh runs forward and gives 0.25.
  const Case cases[] = {
      {3, LoopType::Restart, 1.25f, 0.25f, 1, false},   {3, LoopType::Yoyo, 1.25f, 0.75f, 1, false},
      {3, LoopType::Incremental, 1.25f, 1.25f, 1, false}, {3, LoopType::Restart, 3.f, 1.f, 3, true},
      {2, LoopType::Yoyo, 2.f, 0.f, 2, true},           {3, LoopType::Incremental, 3.f, 3.f, 3, true},
      {-1, LoopType::Yoyo, 10.25f, 0.25f, 10, false},   {-1, LoopType::Restart, 10.75f, 0.75f, 10, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loops) + "/" + std::to_string(static_cast<int>(c.type)) + "@" +
                 std::to_string(c.at));
    // Reset before the tween is made, because its start value comes from this field.
    value = 0;
    int steps = 0, completes = 0;
    // The last loop raises OnStepComplete as well, so three loops give three steps and a single
    // completion.
    auto h = Value(1, 1).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    world.StepSeconds(c.at);
    EXPECT_FLOAT_EQ(value, c.expected);
    EXPECT_EQ(steps, c.stepsDone);
    EXPECT_EQ(completes, c.finished ? 1 : 0);
    EXPECT_EQ(h.IsActive(), !c.finished);
    // The endless cases would otherwise keep writing to value during the next round and call back
    // into counters that no longer exist.
    h.Kill();
  }
}

TEST_F(TweenTest, ATweenOnAFreedTargetIsKilledWithoutTouchingIt) {
  int updates = 0;
  bool completed = false, killed = false;
  auto h = Tween::Move(box, {10, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { completed = true; })
               .OnKill([&] { killed = true; });
  auto s = engine::Sequence::Create();
  // The same object is also the target of a tween nested in a sequence, so both ways of holding a
  // target are covered.
  s.Append(Tween::Scale(box, 3.f, 1)).AppendInterval(5).OnComplete([&] { completed = true; });
  world.Step();
  EXPECT_TRUE(Tween::IsTweening(box));
  engine::Destroy(go);
  world.Step();  // still alive this frame; freed at its end
  // Taken after the last frame in which the object was alive, so a later update would show as a
  // difference.
  const int updatesBefore = updates;
  world.Step(6);
  EXPECT_EQ(updates, updatesBefore);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(completed);
  // The tween is dropped silently: neither OnComplete nor OnKill runs when its target is gone.
  EXPECT_FALSE(killed);
  EXPECT_FALSE(Tween::IsTweening(box));
  EXPECT_EQ(Tween::ActiveCount(), 1);  // the sequence: no target of its own; its child was dropped
  // Completing or killing through a stale handle must not touch the object either.
  h.Kill(true);
  s.Complete();
  EXPECT_TRUE(completed);  // the sequence's own callback; its dead child stayed untouched
  EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetOrHandleWithAndWithoutCompleting) {
  std::vector<std::string> log;
  auto* other = GameObject::Create("other")->transform();
  Tween::MoveX(box, 4, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("x-complete"); })
      .OnKill([&] { log.push_back("x-kill"); });
  Tween::MoveY(box, 4, 1).SetEase(Ease::Linear).OnComplete([&] { log.push_back("y-complete"); });
  auto spare = Tween::MoveX(other, 4, 10).SetEase(Ease::Linear);
  world.Step(2);
  // Killing by target returns the number of tweens stopped, here the x and the y move. Without the
  // complete flag the values stay where they are, half way at 2, and of the two kinds of callback
  // only OnKill runs.
  EXPECT_EQ(Tween::Kill(box), 2);
  EXPECT_EQ(log, (std::vector<std::string>{"x-kill"}));
  EXPECT_FLOAT_EQ(box->position().x, 2.f);  // left where it was
  EXPECT_FALSE(Tween::IsTweening(box));
  EXPECT_TRUE(Tween::IsTweening(other));

  log.clear();
  Tween::MoveX(box, 8, 1).OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
  world.Step();
  // With the flag set, the tween first jumps to its end value, then raises OnComplete and after
  // that OnKill.
  EXPECT_EQ(Tween::Kill(box, true), 1);
  EXPECT_FLOAT_EQ(box->position().x, 8.f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));

  // A tween may kill itself from its own callback.
  TweenHandle self;
  int updates = 0;
  // The callback must capture self by reference, since the handle is assigned only after the
  // lambda has been built.
  self = Value(1, 1).OnUpdate([&] {
    if (++updates == 2) self.Kill();
  });
  world.Step(4);
  EXPECT_EQ(updates, 2);
  // The value is written before OnUpdate runs, so the second update's 0.5 is kept although the
  // tween is killed inside it.
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_TRUE(spare.IsActive());
}

TEST_F(TweenTest, StartValueIsReadAfterTheDelayAndRelativeAndFromWork) {
  std::vector<int> startedAt;
  // The delay uses up frames 1 and 2, and the start value is read at its end. By frame 4 half of
  // the move is done: 1 + (5 - 1) * 0.5 = 3.
  Tween::MoveX(box, 5, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart([&] {
    startedAt.push_back(Time::frameCount());
  });
  world.Step();
  box->SetPosition({1, 0, 0});  // moved during the delay
  world.Step(3);                // t = 1: half way from 1 to 5
  EXPECT_FLOAT_EQ(box->position().x, 3.f);
  EXPECT_EQ(startedAt, std::vector<int>{2});

  auto* child = GameObject::Create("child")->transform();
  child->SetLocalPosition({0, 1, 0});
  // Relative makes the given number an offset from the start value, so y goes from 1 to 3 rather
  // than to 2.
  Tween::LocalMoveY(child, 2, 1).SetRelative();
  // From swaps the ends: the given 0 becomes the start and the current scale of 1 the goal.
  Tween::Scale(child, 0.f, 1).From();
  EXPECT_FLOAT_EQ(child->localScale().x, 0.f);  // From jumps at once
  world.Step(2);
  EXPECT_FLOAT_EQ(child->localPosition().y, 1.f + 2.f * 0.75f);  // OutQuad at half way
  world.Step(2);
  EXPECT_FLOAT_EQ(child->localPosition().y, 3.f);
  EXPECT_FLOAT_EQ(child->localScale().x, 1.f);
}

TEST_F(TweenTest, PauseRestartGotoAndAutoKill) {
  // Without auto kill the handle stays active after completion, which Restart below depends on.
  auto h = Value(1, 1).SetAutoKill(false);
  world.Step(2);
  h.Pause();
  world.Step(4);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FALSE(h.IsPlaying());
  h.Play();
  // Only two frames of play were left; the extra two don't push the value past 1.
  world.Step(4);
  EXPECT_FLOAT_EQ(value, 1.f);
  EXPECT_TRUE(h.IsComplete());
  EXPECT_TRUE(h.IsActive());  // kept for a restart
  // Restart writes the start value at once, without waiting for a step.
  h.Restart();
  EXPECT_FLOAT_EQ(value, 0.f);
  world.Step();
  EXPECT_FLOAT_EQ(value, 0.25f);
  // Goto also writes at once and, called with the time alone, leaves the tween paused there.
  h.Goto(0.75f);
  EXPECT_FLOAT_EQ(value, 0.75f);
  EXPECT_FALSE(h.IsPlaying());
  h.Kill();
  EXPECT_FALSE(h.IsActive());

  // Made in a tween callback: starts on the next frame.
  TweenHandle inner;
  // A duration of zero completes in the first step, so the inner tween is created while tweens are
  // being updated. It gets no time in that step and its first 0.25 s in the next.
  Value(1, 0).OnComplete([&] { inner = Tween::Virtual(0, 1, 1, [](float) {}).SetEase(Ease::Linear); });
  world.Step();
  EXPECT_FLOAT_EQ(inner.Elapsed(), 0.f);
  world.Step();
  EXPECT_FLOAT_EQ(inner.Elapsed(), 0.25f);
}

TEST_F(TweenTest, ShapedTransformTweensEndWhereTheyShould) {
  // Punch: out to the full punch on the first swing, back to the start at the end.
  box->SetLocalScale({1, 1, 1});
  float peak = 0;
  // The peak is sampled once per update, so it is compared with 1 + 0.5 at a loose tolerance,
  // while the final scale must return to 1.
  Tween::PunchScale(box, {0.5f, 0.5f, 0.5f}, 1, 2, 0.f).OnUpdate([&] { peak = std::max(peak, box->localScale().x); });
  // Jump: one hop of height 2 that lands on the target.
  auto* jumper = GameObject::Create("jumper")->transform();
  float top = 0;
  Tween::Jump(jumper, {4, 0, 0}, 2, 1, 1).SetEase(Ease::Linear).OnUpdate([&] {
    top = std::max(top, jumper->position().y);
  });
  // Rotations: the short way, or through the Euler angles as given.
  auto* fast = GameObject::Create("fast")->transform();
  auto* beyond = GameObject::Create("beyond")->transform();
  // A turn to 270 degrees is -90 the short way, so half way reads -45, that is 315. FastBeyond360
  // goes through the full 270 and reads 135.
  Tween::Rotate(fast, glm::vec3(0, 0, 270), 1).SetEase(Ease::Linear);
  Tween::Rotate(beyond, glm::vec3(0, 0, 270), 1, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
  auto* shaken = GameObject::Create("shaken")->transform();
  Tween::ShakePosition(shaken, 1, {1, 1, 1}, 8);
  bool moved = false;
  world.Step(2);
  // The test predicts no particular shake offset, only that there is one half way and that it is
  // gone at the end.
  moved = engine::Magnitude(shaken->localPosition()) > 0;
  EXPECT_NEAR(engine::EulerAngles(fast->rotation()).z, 315.f, 1e-3f);
  EXPECT_NEAR(engine::EulerAngles(beyond->rotation()).z, 135.f, 1e-3f);
  EXPECT_NEAR(jumper->position().y, 2.f, 1e-5f);
  world.Step(2);
  EXPECT_NEAR(peak, 1.5f, 0.05f);
  EXPECT_FLOAT_EQ(box->localScale().x, 1.f);
  EXPECT_FLOAT_EQ(jumper->position().x, 4.f);
  EXPECT_FLOAT_EQ(jumper->position().y, 0.f);
  EXPECT_NEAR(top, 2.f, 1e-5f);
  EXPECT_TRUE(moved);
  EXPECT_EQ(shaken->localPosition(), glm::vec3(0));
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  // The callback throws in each update, yet the value still reaches 1 after two frames and the
  // message ends up in the error log.
  Value(1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); });
  world.Step(2);
  EXPECT_FLOAT_EQ(value, 1.f);
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "boom"));
}
