#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/results/ChestClaimCanvas.h"
#include "tests/game/results/PanelFixture.h"

namespace {

using namespace std::chrono_literals;
using engine::WallClock;

// The level scene's timed chest on a pinned wall clock; the race of the
// scene starts as the start tap starts it.
struct TimedChestTest : PanelTest {
  ChestClaimCanvas* chest = nullptr;
  WallClock::time_point now = WallClock::time_point{} + 1000000h;

  void SetUp() override {
    WallClock::Set(now);
    PanelTest::SetUp();
    Find();
  }
  void Find() {
    chest = engine::FindObjectOfType<ChestClaimCanvas>(true);
    ASSERT_NE(chest, nullptr) << "the level scene places the timed chest";
  }
  void Advance(std::chrono::seconds s) {
    now += s;
    WallClock::Set(now);
    world.Step();
  }
  engine::Button* Control(const char* name) const {
    for (auto* c : chest->winPanelHolder->transform()->children())
      if (c->gameObject()->name() == name) return c->gameObject()->GetComponent<engine::Button>();
    return nullptr;
  }
  // A kill and a new start of the game on the same data; the new level
  // scene's race starts.
  void Restart() {
    world.Restart();
    content::RegisterAll();
    LoadLevelScene(1);
    ::UIManager::instance->StartToGameCanvas();
    Kvh::Core::GameManager::StartGame();
    world.Step();
    Find();
  }
};

// Two minutes after the race start the countdown shows, 90 s later the
// chest is ready and the claim pays 1500 once.
TEST_F(TimedChestTest, CountsDownAndPaysOnce) {
  Kvh::Core::GameManager::StartGame();
  Advance(119s);
  EXPECT_FALSE(chest->timerShower->activeSelf());
  Advance(16s);
  EXPECT_TRUE(chest->timerShower->activeSelf());
  EXPECT_EQ(chest->timer->text(), "01:15");
  Advance(75s);
  EXPECT_TRUE(ChestClaimCanvas::readyForClaim);
  ::UIManager::instance->GameToEndCanvas();
  ASSERT_TRUE(chest->winPanelHolder->activeInHierarchy());
  const int cash = MoneyManager::GetCash();
  Control("Claim")->Click();
  chest->ClaimButton();
  chest->ClaimAfterRv();
  EXPECT_EQ(MoneyManager::GetCash(), cash + ChestClaimCanvas::kCoins);
  EXPECT_EQ(StoredCash(), cash + ChestClaimCanvas::kCoins);
  EXPECT_TRUE(videos.empty());
  EXPECT_FALSE(chest->winPanelHolder->activeSelf());
}

// The video pays the double; a ticket in its place the plain amount and no video.
TEST_F(TimedChestTest, VideoPaysDoubleTicketPlain) {
  for (bool ticket : {false, true}) {
    SCOPED_TRACE(ticket ? "ticket" : "video");
    if (ticket) {
      Restart();
      SetTicketMode(4);
      engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 1);
    }
    Kvh::Core::GameManager::StartGame();
    Advance(211s);
    ASSERT_TRUE(ChestClaimCanvas::readyForClaim);
    ::UIManager::instance->GameToEndCanvas();
    const int cash = MoneyManager::GetCash();
    Control("ClaimX2")->Click();
    if (!ticket) Watch("SpecialChest");
    EXPECT_TRUE(videos.empty());
    EXPECT_EQ(MoneyManager::GetCash(), cash + (ticket ? ChestClaimCanvas::kCoins : ChestClaimCanvas::kCoinsAfterVideo));
    if (ticket) EXPECT_EQ(TicketWallet::Count(), 0);
  }
}

// The chest counts on while the game is closed, and the claimed chest is
// not paid again after a restart, even with the clock set back.
TEST_F(TimedChestTest, KeepsCountingAcrossRestartAndAClockSetBackPaysNothingTwice) {
  Kvh::Core::GameManager::StartGame();
  Advance(100s);
  Restart();
  EXPECT_FALSE(ChestClaimCanvas::readyForClaim);
  Advance(111s);
  ASSERT_TRUE(ChestClaimCanvas::readyForClaim) << "the wait went on across the restart";
  const int cash = MoneyManager::GetCash();
  chest->ClaimButton();
  EXPECT_EQ(MoneyManager::GetCash(), cash + ChestClaimCanvas::kCoins);

  // Set back an hour, restart: a new chest waits its full time.
  now -= 1h;
  WallClock::Set(now);
  Restart();
  world.Step(3);
  EXPECT_FALSE(ChestClaimCanvas::readyForClaim);
  chest->ClaimButton();
  EXPECT_EQ(MoneyManager::GetCash(), cash + ChestClaimCanvas::kCoins);
  Advance(209s);
  EXPECT_FALSE(ChestClaimCanvas::readyForClaim);
  Advance(2s);
  EXPECT_TRUE(ChestClaimCanvas::readyForClaim);
}

// A clock set back while a chest counts never makes it wait longer than a
// fresh chest.
TEST_F(TimedChestTest, ClockSetBackDuringTheWaitKeepsAtMostAFreshWait) {
  Kvh::Core::GameManager::StartGame();
  Advance(200s);
  now -= 24h;
  WallClock::Set(now);
  Restart();
  Advance(211s);
  EXPECT_TRUE(ChestClaimCanvas::readyForClaim);
}

}  // namespace
