/*
 * Checks the replaceable clock both pinned to a set time and following the system clock with an
 * offset. Its state is static and outlives a test, so the fixture switches back to the system
 * clock afterwards.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

using engine::WallClock;
using namespace std::chrono_literals;
using std::chrono::system_clock;

namespace {

class WallClockTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a pinned time cannot leak into the next test.
  void TearDown() override { WallClock::UseSystem(); }
};

TEST_F(WallClockTest, PinnedClockStaysPutUntilAdvanced) {
  const system_clock::time_point t{std::chrono::seconds{1'700'000'000}};
  WallClock::Set(t);
  EXPECT_EQ(WallClock::UtcNow(), t);
  EXPECT_EQ(WallClock::UtcNow(), t);
  WallClock::Advance(25h);
  WallClock::Advance(-30min);
  EXPECT_EQ(WallClock::UtcNow(), t + 24h + 30min);
}

TEST_F(WallClockTest, SystemClockFollowsTheMachineWithAnyOffset) {
  // The exact time cannot be predicted, so the reading is bracketed by two from the system.
  auto before = system_clock::now();
  auto now = WallClock::UtcNow();
  auto after = system_clock::now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);

  WallClock::Advance(48h);
  before = system_clock::now();
  now = WallClock::UtcNow();
  after = system_clock::now();
  EXPECT_LE(before + 48h, now);
  EXPECT_LE(now, after + 48h);

  // Set then UseSystem drops both the pin and the offset.
  WallClock::Set(system_clock::time_point{});
  WallClock::UseSystem();
  before = system_clock::now();
  now = WallClock::UtcNow();
  after = system_clock::now();
  EXPECT_LE(before, now);
  EXPECT_LE(now, after);
}

}  // namespace
