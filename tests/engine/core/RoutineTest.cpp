/*
 * Drives coroutine routines and delayed invokes through simulated frames and checks when the parts
 * of their bodies run. The tests start work on the Host that the fixture makes in a fresh World,
 * advance time with Step or StepSeconds, and read the logs or counters that the bodies write
 * through pointers. A body runs up to its first wait inside StartRoutine, and the rest needs the
 * world to be stepped, so the order of starts, steps and expectations matters. Later tests cover
 * how work ends: by a stop, deactivation, destruction, cancellation or an exception.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"

using engine::GameObject;

namespace {
struct Host : engine::Behaviour {
  std::vector<std::string> log;
};

struct RoutineTest : ::testing::Test {
  engine::testing::World world;
  // Declared after world because members are initialised in order: the object has to be created
  // once a world exists.
  Host* host = GameObject::Create("host")->AddComponent<Host>();
};

engine::Routine Steps(Host* h) {
  h->log.push_back("start@" + std::to_string(engine::Time::frameCount()));
  co_await engine::NextFrame();
  h->log.push_back("next@" + std::to_string(engine::Time::frameCount()));
  co_await engine::Wait(0.5f);
  h->log.push_back("wait@" + std::to_string(engine::Time::frameCount()));
}

engine::Routine Child(Host* h) {
  h->log.push_back("child-in");
  co_await engine::NextFrame();
  h->log.push_back("child-out");
}

engine::Routine Parent(Host* h) {
  h->log.push_back("parent-in");
  co_await Child(h);
  h->log.push_back("parent-out");
}
}  // namespace

TEST_F(RoutineTest, StartRunsToFirstWaitThenResumesInLaterFrames) {
  world.Step();  // frame 1
  host->StartRoutine(Steps(host));
  EXPECT_EQ(host->log, (std::vector<std::string>{"start@1"}));
  world.Step();  // frame 2
  EXPECT_EQ(host->log.back(), "next@2");
  // The wait began in frame 2. 0.45 s falls short of its 0.5 s, and 0.1 s more makes 0.55 s, so
  // the third entry appears between the two checks.
  world.StepSeconds(0.45f);
  EXPECT_EQ(host->log.size(), 2u);
  world.StepSeconds(0.1f);
  EXPECT_EQ(host->log.size(), 3u);
}

TEST_F(RoutineTest, NestedRoutineRunsAsAStep) {
  host->StartRoutine(Parent(host));
  // Awaiting Child runs it at once up to its own wait, so both entries exist before a frame has
  // passed. When Child ends, Parent goes on in that same step, with no extra frame in between.
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent-in", "child-in"}));
  world.Step();
  EXPECT_EQ(host->log, (std::vector<std::string>{"parent-in", "child-in", "child-out", "parent-out"}));
  EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, GameTimeWaitStopsAtTimeScaleZeroRealtimeDoesNot) {
  struct Flags {
    bool game = false, real = false;
  } f;
  // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
  // while captures stay in the closure object, which a suspended coroutine can outlive.
  auto game = [](Flags* f) -> engine::Routine {
    co_await engine::Wait(0.2f);
    f->game = true;
  };
  auto real = [](Flags* f) -> engine::Routine {
    co_await engine::WaitRealtime(0.2f);
    f->real = true;
  };
  host->StartRoutine(game(&f));
  host->StartRoutine(real(&f));
  engine::Time::SetTimeScale(0);
  world.StepSeconds(1.f);
  EXPECT_FALSE(f.game);
  EXPECT_TRUE(f.real);
  engine::Time::SetTimeScale(1);
  // The game-time wait made no progress during the second at scale 0, so it still needs its 0.2 s,
  // which these 0.3 s cover.
  world.StepSeconds(0.3f);
  EXPECT_TRUE(f.game);
}

TEST_F(RoutineTest, UntilWhileFixedAndEndOfFrame) {
  bool gate = false;
  std::vector<std::string> order;
  auto until = [](bool* g, std::vector<std::string>* o) -> engine::Routine {
    co_await engine::WaitUntil([g] { return *g; });
    o->push_back("until");
    co_await engine::WaitWhile([g] { return *g; });
    o->push_back("while");
  };
  auto phases = [](std::vector<std::string>* o) -> engine::Routine {
    co_await engine::EndOfFrame();
    o->push_back("end-of-frame");
    co_await engine::WaitFixed();
    o->push_back("fixed");
  };
  host->StartRoutine(until(&gate, &order));
  host->StartRoutine(phases(&order));
  world.Step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"end-of-frame", "fixed"}));
  // The gate has to stay true for a whole step: that frame ends WaitUntil and leaves the routine
  // held in WaitWhile, which the next frame releases once the gate is false again.
  gate = true;
  world.Step();
  gate = false;
  world.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"end-of-frame", "fixed", "until", "while"}));
}

TEST_F(RoutineTest, StopFromOutsideFromInsideAndOnDeactivate) {
  int ticks = 0;
  auto loop = [](int* t) -> engine::Routine {
    for (;;) {
      ++*t;
      co_await engine::NextFrame();
    }
  };
  auto h = host->StartRoutine(loop(&ticks));
  world.Step(2);
  // One tick comes from StartRoutine itself and one from each of the two steps, which makes 3.
  EXPECT_EQ(ticks, 3);
  host->StopRoutine(h);
  EXPECT_FALSE(h.running());
  world.Step(2);
  EXPECT_EQ(ticks, 3);

  // Stopping itself: the routine ends at its next wait.
  int after = 0;
  engine::RoutineHandle self;
  auto selfStop = [](Host* host, engine::RoutineHandle* me, int* after) -> engine::Routine {
    co_await engine::NextFrame();
    host->StopRoutine(*me);
    ++*after;
    co_await engine::NextFrame();
    ++*after;
  };
  // The handle exists only once StartRoutine returns, so the routine gets its address and waits a
  // frame before reading it. Stopping does not unwind the running body: the first increment still
  // happens, the second lies beyond a wait that is not resumed.
  self = host->StartRoutine(selfStop(host, &self, &after));
  world.Step(3);
  EXPECT_EQ(after, 1);

  // Several routines stop together when the object is deactivated, and
  // disabling the behaviour alone does not stop them.
  int a = 0, b = 0;
  host->StartRoutine(loop(&a));
  host->StartRoutine(loop(&b));
  host->SetEnabled(false);
  world.Step();
  // One pass at the start and one in the step taken while the behaviour was disabled.
  EXPECT_EQ(a, 2);
  host->SetEnabled(true);
  host->gameObject()->SetActive(false);
  world.Step(2);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
  host->gameObject()->SetActive(true);
  // Deactivation does not bar the object for good: once active again, it accepts a new routine.
  EXPECT_TRUE(host->StartRoutine(loop(&a)).running());
}

TEST_F(RoutineTest, DestroyStopsRoutinesAndInvokes) {
  int ticks = 0, invoked = 0;
  auto loop = [](int* t) -> engine::Routine {
    for (;;) {
      ++*t;
      co_await engine::NextFrame();
    }
  };
  host->StartRoutine(loop(&ticks));
  host->InvokeRepeating("tick", 0.f, 0.1f, [&] { ++invoked; });
  world.Step();
  engine::Destroy(host->gameObject());
  world.Step();
  // The counts are taken one step after Destroy, so a last tick in the frame that frees the object
  // does no harm. The 30 frames that follow must add nothing.
  int t = ticks, i = invoked;
  world.Step(30);
  EXPECT_EQ(ticks, t);
  EXPECT_EQ(invoked, i);
}

TEST_F(RoutineTest, InvokesByNameDelayRepeatCancelAndRunWhileInactive) {
  int once = 0, rep = 0;
  host->Invoke("Once", 0.5f, [&] { ++once; });
  host->InvokeRepeating("Rep", 0.1f, 0.2f, [&] { ++rep; });
  EXPECT_TRUE(host->IsInvoking("Once"));
  EXPECT_FALSE(host->IsInvoking("Other"));
  host->gameObject()->SetActive(false);
  world.StepSeconds(0.55f);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(host->IsInvoking("Once"));
  EXPECT_EQ(rep, 3);  // at 0.1, 0.3, 0.5
  host->CancelInvoke("Rep");
  // Without the cancel, Rep would have fired again from 0.7 s on, well inside this second.
  world.StepSeconds(1.f);
  EXPECT_EQ(rep, 3);
  EXPECT_FALSE(host->IsInvoking());
}

TEST_F(RoutineTest, ExceptionInRoutineIsLoggedAndRoutineEnds) {
  auto bad = []() -> engine::Routine {
    // The wait puts the throw inside world.Step instead of StartRoutine, so this checks that the
    // exception is caught while routines are being resumed and does not reach the test.
    co_await engine::NextFrame();
    throw std::runtime_error("bad routine");
  };
  host->SetName("Broken");
  host->StartRoutine(bad());
  world.Step(2);
  EXPECT_TRUE(engine::Log::Contains("routine of Broken: bad routine"));
  EXPECT_EQ(engine::RoutineScheduler::Count(), 0u);
}
