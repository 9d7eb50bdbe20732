/*
 * Plays a real level and checks what the floor button does when the player or an AI stands on it:
 * who pays, with a video or a ticket, and which runners are slowed. Race boots the game, finds the
 * pad and moves runners on and off it by setting their positions. Outcomes are read from the
 * platform journal, the ticket count and the AIs' speed multipliers. Boot must succeed before the
 * other helpers are used, since they rely on the objects it finds.
 */
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/GameManager.h"
#include "game/gameplay/characters/AIMovement.h"
#include "game/gameplay/characters/PlayerMovement.h"
#include "game/gameplay/world/PushableButton.h"
#include "game/ui/TicketWallet.h"
#include "platform/LocalPublisher.h"
#include "tests/game/monetization/MonetizationFixture.h"

using Kvh::Actions::Movement::AIMovement;

namespace {

int Requests(const std::string& placement) {
  return static_cast<int>(
      platform::Journal::FindAll("monetization", "rewarded-request", {{"placement", placement}}).size());
}
int DesignEvents(const std::string& kind, const std::string& name) {
  return static_cast<int>(
      platform::Journal::FindAll("publisher", "design-event", {{"custom1", kind}, {"custom2", name}}).size());
}

// A level of the game as its arena places it, with a floor button on the
// way.
struct Race {
  monetization_test::Device d;
  // A Ref rather than a raw pointer, because the pad is destroyed after its boost and the test
  // then checks that this reads as false.
  engine::Ref<PushableButton> button;
  // Copied in Boot, so that runners can be placed without going through the button.
  glm::vec3 pad{0.f};
  engine::GameObject* player = nullptr;
  std::vector<AIMovement*> ais;
  int ticketClicks = 0;

  // The ticket mode is a remote A/B value.
  static void SetTicketAb(int v) { platform::local::Publisher().SetRemoteValue("TicketAB", v); }
  // The remote value lives in the shared publisher, so it is cleared here lest the ticket mode
  // reach the next race.
  ~Race() { platform::local::Publisher().SetRemoteValue("TicketAB", nullptr); }

  void Boot() {
    // A fatal assertion returns only from Boot, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(d.Boot(0));
    button = engine::FindObjectOfType<PushableButton>();
    ASSERT_TRUE(button) << "the arena places no floor button";
    pad = button->transform()->position();
    player = engine::FindObjectOfType<Kvh::Actions::Movement::PlayerMovement>()->gameObject();
    ais = engine::FindObjectsOfType<AIMovement>();
    ASSERT_FALSE(ais.empty());
    PushableButton::OnTicketClick.Add([this] { ++ticketClicks; });
    Kvh::Core::GameManager::StartGame();
    d.world.Step();
  }
  // The player walks onto the pad (and off again with `leave`).
  void StepOn(engine::GameObject* runner) {
    runner->transform()->SetPosition(pad + glm::vec3(0.f, 0.2f, 0.f));
    // The runner is teleported, so frames have to pass before the pad can notice the contact.
    d.world.Step(2);
  }
  void StepOff(engine::GameObject* runner) {
    runner->transform()->SetPosition(pad + glm::vec3(0.f, 0.2f, 8.f));
    d.world.Step(2);
  }
  // The video is asked for 0.5 s after the press; until it is over.
  bool WaitForVideo() {
    // Goes past the 0.5 s delay first; otherwise StepUntilNoAd could find no ad yet and return too
    // soon. With a ticket no video comes, and the wait still succeeds.
    d.world.StepSeconds(0.6f);
    return d.StepUntilNoAd();
  }
  // AllSlowed(1.f) asks the opposite, that no AI is slowed. An empty list would pass either way,
  // which is why Boot insists on at least one AI.
  bool AllSlowed(float multiplier) const {
    for (auto* ai : ais)
      if (ai->speedMultiplierRv != multiplier) return false;
    return true;
  }
};

struct FloorButtonTest : ::testing::Test, Race {};

TEST_F(FloorButtonTest, EveryPadIsSlowOthersAndAnnouncesItself) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(button->index, PushableButton::Slow_Others);
  EXPECT_GE(DesignEvents("ShowScreen", "Slow_Others"), 1);
  EXPECT_EQ(DesignEvents("ShowScreen", "Plus_Ten") + DesignEvents("ShowScreen", "Drop_Half"), 0);
}

// Each row boots its own Race, so the journal, tickets and pad start afresh. Mode 4 spends a
// ticket if there is one: 3 tickets become 2, with one click and no video. With none left, or in
// mode 3, a video is requested instead.
TEST(FloorButton, PaidPressSlowsTheAIForFiveSecondsOnce) {
  struct Case {
    const char* name;
    int ticketAb;
    int tickets;
    int videos;         // videos asked for
    int ticketsLeft;
    int clicks;         // OnTicketClick raises
  };
  const Case cases[] = {
      {"video without tickets", 4, 0, 1, 0, 0},
      {"ticket in ticket mode", 4, 3, 0, 2, 1},
      {"video outside ticket mode, whatever the tickets", 3, 3, 1, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Race r;
    auto& d = r.d;
    ASSERT_NO_FATAL_FAILURE(r.Boot());
    // Mode and tickets are set after the boot and before the press, so the button has to read them
    // when it is pressed.
    r.SetTicketAb(c.ticketAb);
    engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, c.tickets);
    r.StepOn(r.player);
    ASSERT_TRUE(r.WaitForVideo());
    EXPECT_EQ(Requests("Slow_Others"), c.videos);
    // Pressing again while the boost is on its way costs nothing more.
    r.StepOff(r.player);
    r.StepOn(r.player);
    d.world.Step(12);
    EXPECT_TRUE(r.AllSlowed(PushableButton::kSlowMultiplier));
    EXPECT_EQ(Requests("Slow_Others"), c.videos);
    EXPECT_EQ(TicketWallet::Count(), c.ticketsLeft);
    EXPECT_EQ(r.ticketClicks, c.clicks);
    EXPECT_EQ(DesignEvents("Click", "Slow_Others"), 1);
    d.world.StepSeconds(1.f);
    EXPECT_FALSE(r.button) << "the pad is gone after its boost";
    // With the second already stepped, this adds up to kSlowSeconds, and the 12 frames before give
    // some slack. The pad is gone by now, so the slowdown must end without it.
    d.world.StepSeconds(PushableButton::kSlowSeconds - 1.f);
    EXPECT_TRUE(r.AllSlowed(1.f));
  }
}

TEST_F(FloorButtonTest, AnUnwatchedVideoGrantsNothingAndThePadWaits) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  // The outcome is queued before the press and covers one video; the second one below runs to its
  // end.
  d.Ads().QueueRewardedOutcome(platform::RewardedOutcome::ClosedEarly);
  StepOn(player);
  ASSERT_TRUE(WaitForVideo());
  d.world.Step(12);
  EXPECT_TRUE(AllSlowed(1.f));
  // The press must not stay latched, or stepping on again would ask for nothing.
  EXPECT_FALSE(button->active);
  // Stepping on again asks again; this video is watched.
  StepOff(player);
  StepOn(player);
  ASSERT_TRUE(WaitForVideo());
  EXPECT_EQ(Requests("Slow_Others"), 2);
  d.world.Step(12);
  EXPECT_TRUE(AllSlowed(PushableButton::kSlowMultiplier));
}

TEST_F(FloorButtonTest, AnAIPressesThePadDownForNothing) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  SetTicketAb(4);
  // Tickets are on hand in ticket mode, so a wrong charge to the player would show in the count as
  // well as in the requests.
  engine::PlayerPrefs::SetInt(TicketWallet::kTicketCountKey, 2);
  auto* ai = ais.front()->gameObject();
  StepOn(ai);
  EXPECT_TRUE(button->GetComponentInChildren<engine::Animator>()->GetBool("In"));
  d.world.Step(15);
  EXPECT_EQ(Requests("Slow_Others"), 0);
  EXPECT_EQ(TicketWallet::Count(), 2);
  EXPECT_TRUE(AllSlowed(1.f));
  StepOff(ai);
  EXPECT_FALSE(button->GetComponentInChildren<engine::Animator>()->GetBool("In"));
}

// The last runner to touch the pad is an AI, which on its own earns nothing, so the button has to
// remember who paid. That AI must be slowed like the others.
TEST_F(FloorButtonTest, TheBoostGoesToThePayerEvenWhenAnAIStepsOnDuringTheVideo) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  StepOn(player);
  // An AI arrives while the video plays.
  StepOn(ais.front()->gameObject());
  ASSERT_TRUE(WaitForVideo());
  d.world.Step(12);
  EXPECT_TRUE(AllSlowed(PushableButton::kSlowMultiplier));
}

}  // namespace
