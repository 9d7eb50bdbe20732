/*
 * Plays sequences in a world with 0.25 s frames and checks both their values and the moments at
 * which their callbacks run. Callbacks write their name and the current frame number to a shared
 * log, so comparing one vector checks order and timing together. At time scale 1, frame n stands
 * for t = n * 0.25 s. Time scale, loops, a freed target and changes that come too late are covered
 * as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/testing/World.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Time;
using engine::Tween;

namespace {
engine::testing::WorldOptions QuarterSecondFrames() {
  engine::testing::WorldOptions o;
  o.dt = 0.25f;  // exact in binary, so times land on frames
  return o;
}

// Members are built in the order they are declared, so the world exists before box is created.
struct SequenceTest : ::testing::Test {
  engine::testing::World world{QuarterSecondFrames()};
  engine::Transform* box = GameObject::Create("box")->transform();
  std::vector<std::string> log;
  // Writes entries such as "move1@4", which means the callback ran in frame 4, at t = 1.
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(Time::frameCount())); }
};
}  // namespace

TEST_F(SequenceTest, ItemsAndCallbacksRunOnTheTimeline) {
  auto s = Sequence::Create();
  // The timeline is: move and scale together from 0, callback at 1, pause until 1.5, second move
  // until 2. Join starts with the item before it, and InsertCallback takes an absolute time, so
  // neither of them makes the sequence longer here.
  s.Append(Tween::MoveX(box, 1, 1).SetEase(Ease::Linear).OnComplete([&] { Note("move1"); }))
      .Join(Tween::Scale(box, 2.f, 0.5f).SetEase(Ease::Linear).OnComplete([&] { Note("scale"); }))
      .AppendCallback([&] { Note("cb"); })
      .AppendInterval(0.5f)
      // Starts from wherever the first move left x (read at its start, t = 1.5).
      .Append(Tween::MoveX(box, 0, 0.5f).SetEase(Ease::Linear).OnStart([&] { Note("move2-start"); }))
      .InsertCallback(1.25f, [&] { Note("inserted"); })
      .OnStart([&] { Note("start"); })
      .OnComplete([&] { Note("done"); });
  EXPECT_FLOAT_EQ(s.Duration(), 2.f);

  world.Step(2);  // t = 0.5
  EXPECT_FLOAT_EQ(box->position().x, 0.5f);
  EXPECT_FLOAT_EQ(box->localScale().x, 2.f);
  world.Step(4);  // t = 1.5
  EXPECT_FLOAT_EQ(box->position().x, 1.f);
  // The second move goes from 1 to 0 in 0.5 s, so one frame takes it half way.
  world.Step(1);  // t = 1.75
  EXPECT_FLOAT_EQ(box->position().x, 0.5f);
  world.Step(1);  // t = 2
  EXPECT_FLOAT_EQ(box->position().x, 0.f);
  // OnStart runs in the first stepped frame, not at creation. Items that fall in the same frame
  // keep timeline order: the move completes before the callback appended after it.
  EXPECT_EQ(log, (std::vector<std::string>{"start@1", "scale@2", "move1@4", "cb@4", "inserted@5", "move2-start@6",
                                           "done@8"}));
  EXPECT_FALSE(s.IsActive());
  world.Step(4);
  EXPECT_EQ(log.size(), 7u);
}

TEST_F(SequenceTest, TimeScaleZeroHoldsScaledSequencesButNotUnscaledOnes) {
  // Only the sequence marked with SetUpdate(true) keeps advancing at time scale 0.
  Time::SetTimeScale(0);
  auto scaled = Sequence::Create();
  scaled.Append(Tween::MoveX(box, 1, 1).SetEase(Ease::Linear).OnUpdate([&] { Note("scaled-update"); }))
      .AppendCallback([&] { Note("scaled"); });
  auto* other = GameObject::Create("other")->transform();
  auto unscaled = Sequence::Create();
  unscaled.Append(Tween::MoveX(other, 1, 1).SetEase(Ease::Linear))
      .AppendCallback([&] { Note("unscaled"); })
      .SetUpdate(true);

  world.Step(2);
  EXPECT_FLOAT_EQ(box->position().x, 0.f);
  EXPECT_FLOAT_EQ(other->position().x, 0.5f);
  world.Step(2);
  // The held sequence didn't raise OnUpdate either, or its entries would be here too.
  EXPECT_EQ(log, (std::vector<std::string>{"unscaled@4"}));
  EXPECT_FLOAT_EQ(scaled.Elapsed(), 0.f);
  EXPECT_TRUE(scaled.IsActive());

  Time::SetTimeScale(0.5f);  // half speed: 1 s of tween takes 8 frames of 0.25 s
  world.Step(4);
  EXPECT_FLOAT_EQ(box->position().x, 0.5f);
  world.Step(4);
  // Four frames passed while it was held, then eight frames of 0.125 scaled seconds make up the
  // full second: 4 + 8 = 12.
  EXPECT_EQ(log.back(), "scaled@12");
  // The nested tween updates exactly once in frame 5, the first frame with time moving again.
  EXPECT_EQ(std::count(log.begin(), log.end(), "scaled-update@5"), 1);
}

TEST_F(SequenceTest, LoopsReplayNestedTweensWithTheirFirstStartValues) {
  // At 1.25 s the second loop is a quarter done: Restart gives 0.25, and Yoyo, running backwards,
  // gives 0.75. At 2 s Restart ends on 1 and Yoyo back on 0.
  struct Case {
    LoopType type;
    float at;
    float x;
  };
  // One move of x from 0 to 1 in 1 s, with a callback at 0.5 s, played twice.
  for (const Case& c : {Case{LoopType::Restart, 1.25f, 0.25f}, Case{LoopType::Yoyo, 1.25f, 0.75f},
                        Case{LoopType::Restart, 2.f, 1.f}, Case{LoopType::Yoyo, 2.f, 0.f}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The move reads its start value from the box, so x left over from the previous case has to be
    // cleared first.
    box->SetPosition({0, 0, 0});
    int halfway = 0, loops = 0;
    auto s = Sequence::Create();
    s.Append(Tween::MoveX(box, 1, 1).SetEase(Ease::Linear))
        .InsertCallback(0.5f, [&] { ++halfway; })
        .SetLoops(2, c.type)
        .OnStepComplete([&] { ++loops; });
    world.StepSeconds(c.at);
    EXPECT_FLOAT_EQ(box->position().x, c.x);
    const bool finished = c.at >= 2.f;
    EXPECT_EQ(loops, finished ? 2 : 1);
    // The backward loop of Yoyo passes the callback as well, at t = 1.5, so both loop types reach
    // two calls by the end and have one at 1.25 s.
    EXPECT_EQ(halfway, finished ? 2 : 1);
    EXPECT_EQ(s.IsActive(), !finished);
    // An unfinished sequence would run on into the next case, with callbacks that refer to this
    // round's counters.
    s.Kill();
  }
}

TEST_F(SequenceTest, ANestedTweenOnAFreedObjectIsDroppedAndTheRestPlaysOn) {
  GameObject* doomed = GameObject::Create("doomed");
  bool doomedCalled = false;
  auto s = Sequence::Create();
  // The joined tween is the longer one and sets the length to 2 s. Dropping it later doesn't
  // shorten the sequence, which is why "done" comes in frame 8 and not in frame 4.
  s.Append(Tween::MoveX(box, 1, 1).SetEase(Ease::Linear))
      .Join(Tween::MoveX(doomed->transform(), 5, 2).OnComplete([&] { doomedCalled = true; }))
      .OnComplete([&] { Note("done"); });
  world.Step(1);
  engine::Destroy(doomed);
  world.Step(8);  // freed at the end of frame 2; the sequence still runs to 2 s
  EXPECT_FLOAT_EQ(box->position().x, 1.f);
  EXPECT_FALSE(doomedCalled);
  EXPECT_EQ(log, (std::vector<std::string>{"done@8"}));
}

TEST_F(SequenceTest, CannotChangeOnceStartedOrNestAStartedTween) {
  auto running = Tween::MoveX(box, 1, 1);
  auto s = Sequence::Create();
  s.AppendInterval(1);
  // One step is enough to start both the tween and the sequence; after it the sequence takes no
  // more items.
  world.Step();
  s.AppendCallback([&] { Note("late"); });
  auto fresh = Sequence::Create();
  // The refused tween leaves the new sequence empty, with duration 0, and still reaches x = 1 on
  // its own.
  fresh.Append(running);  // already playing on its own
  world.Step(8);
  EXPECT_TRUE(log.empty());
  EXPECT_FLOAT_EQ(box->position().x, 1.f);
  EXPECT_FLOAT_EQ(fresh.Duration(), 0.f);
}
