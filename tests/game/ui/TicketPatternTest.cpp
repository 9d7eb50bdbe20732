/*
 * Checks how a TicketAwareControl settles a press: it takes a ticket, asks for a rewarded video,
 * or waits for a ticket to arrive. The ticket mode, the balance and the control's TicketWait value
 * decide between the three. A waiting control is paid later, when NoAdsTicketRVButton gives a
 * ticket or NoAdsCanvas reports a purchase, unless its wait was ended first. Videos play only when
 * a test calls the kept request, which lets a test destroy the control or the button in between.
 */
#include <memory>

#include <gtest/gtest.h>

#include "TicketFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/UIManager.h"
#include "game/ui/NoAdsCanvas.h"
#include "game/ui/NoAdsTicketRVButton.h"
#include "game/ui/TicketAbClick.h"
#include "game/ui/TicketAwareControl.h"
#include "game/ui/TicketPopUpPanel.h"
#include "game/ui/TicketWallet.h"

using namespace ticket_test;

namespace {

template <class T>
T* Make(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<T>();
}

// One control of a class with its own OnTicketClick, counting its rewards.
struct Control {
  // Declared ahead of ticket, so it is built before the control that receives it and destroyed
  // after it.
  engine::Event<> onTicketClick;
  int rewards = 0;
  int ticketClicks = 0;
  // Held by pointer so that a test can end the control early with reset and still read the
  // counters.
  std::unique_ptr<TicketAwareControl> ticket;
  explicit Control(TicketWait wait = TicketWait::FromMode5) {
    // Counts only payments by ticket; a reward earned by video leaves it at 0. The lambdas capture
    // this, so a Control has to stay where it was built.
    onTicketClick.Add([this] { ++ticketClicks; });
    ticket = std::make_unique<TicketAwareControl>(onTicketClick, "Revive", [this] { ++rewards; },
                                                  TicketFeedback::Both, wait);
  }
};

using TicketPattern = TicketTest;

TEST_F(TicketPattern, PressPaysByTicketVideoOrWaitByModeAndBalance) {
  enum class Out { Ticket, Video, Wait };
  struct Case {
    int mode;
    int tickets;
    TicketWait wait;
    Out out;
    int ticketsAfter;
    bool notEnough;
  };
  // The wait value matters only when a ticket mode meets an empty balance. With 0 tickets in mode
  // 8, FromMode5 waits while Modes5To7 plays the video; with 1 ticket in mode 4 the press takes
  // it, rewards at once and leaves 0.
  const Case cases[] = {
      {0, 3, TicketWait::FromMode5, Out::Video, 3, false},    // mode off: a stored balance is not used
      {3, 3, TicketWait::FromMode5, Out::Video, 3, false},
      {4, 1, TicketWait::FromMode5, Out::Ticket, 0, false},
      {4, 0, TicketWait::FromMode5, Out::Video, 0, false},    // mode 4 plays the video without a ticket
      {5, 2, TicketWait::FromMode5, Out::Ticket, 1, false},
      {5, 0, TicketWait::FromMode5, Out::Wait, 0, true},
      {6, 0, TicketWait::FromMode5, Out::Wait, 0, true},
      {7, 0, TicketWait::FromMode5, Out::Wait, 0, true},
      {8, 0, TicketWait::FromMode5, Out::Wait, 0, true},
      {8, 0, TicketWait::Modes5To7, Out::Video, 0, false},    // the extra-key offer in mode 8
      {6, 0, TicketWait::Modes5To7, Out::Wait, 0, true},
      {7, 0, TicketWait::Never, Out::Video, 0, false},        // the coin bundle always plays its video
      {5, -4, TicketWait::FromMode5, Out::Wait, 0, true},     // a negative store reads as none
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + ", tickets " + std::to_string(c.tickets) + ", wait " +
                 std::to_string(static_cast<int>(c.wait)));
    // All cases share one world, so requests left from an earlier case would spoil the count.
    videos.clear();
    SetTicketMode(c.mode);
    SetTickets(c.tickets);
    int notEnough = 0;
    auto token = TicketAbClick::NotEnoughtTicket.Add([&] { ++notEnough; });
    // Destroyed at the end of each pass, which also ends its wait, so no control from one case can
    // take a ticket in the next.
    Control control(c.wait);
    control.ticket->Press();
    EXPECT_EQ(control.rewards, c.out == Out::Ticket ? 1 : 0);
    EXPECT_EQ(control.ticketClicks, c.out == Out::Ticket ? 1 : 0);
    EXPECT_EQ(videos.size(), c.out == Out::Video ? 1u : 0u);
    EXPECT_EQ(control.ticket->Waiting(), c.out == Out::Wait);
    EXPECT_EQ(TicketWallet::Count(), c.ticketsAfter);
    EXPECT_EQ(notEnough > 0, c.notEnough);
    if (c.out == Out::Video) {
      EXPECT_EQ(videos.back().RewardedPlacementName, "Revive");
      // The reward comes with the end of the video, and neither the click event nor the balance
      // takes part in it.
      WatchLast();
      EXPECT_EQ(control.rewards, 1);
      EXPECT_EQ(control.ticketClicks, 0);
      EXPECT_EQ(TicketWallet::Count(), c.ticketsAfter);
    }
    // The handler refers to a local of this pass and has to go before that local does.
    TicketAbClick::NotEnoughtTicket.Remove(token);
  }
}

TEST_F(TicketPattern, OneTicketPaysOnePressAndIsStoredInThatFrame) {
  SetTicketMode(4);
  SetTickets(1);
  Control control;
  control.ticket->Press();
  control.ticket->Press();  // a double press: the second has no ticket left
  EXPECT_EQ(control.rewards, 1);
  EXPECT_EQ(control.ticketClicks, 1);
  // The second press found no ticket and, in mode 4, asked for a video instead. It is not watched,
  // so the reward count stays at 1.
  EXPECT_EQ(videos.size(), 1u);
  EXPECT_EQ(TicketWallet::Count(), 0);
  world.Step();
  // Restarts on the same data folder, so a spend that had not been stored would bring the ticket
  // back.
  Restart();
  EXPECT_EQ(TicketWallet::Count(), 0);
}

TEST_F(TicketPattern, WaitingControlIsPaidByTheNextTicketVideoOnce) {
  SetTicketMode(5);
  SetTickets(0);
  Control control;
  control.ticket->Press();
  control.ticket->Press();  // pressed again while waiting: still one wait
  ASSERT_TRUE(control.ticket->Waiting());
  auto& button = *Make<NoAdsTicketRVButton>("TicketVideo");
  // The arriving ticket is spent on the waiting control at once: the balance goes from 0 to 1 and
  // back to 0.
  button.GiveTicket();  // a watched ticket video
  EXPECT_EQ(control.rewards, 1);
  EXPECT_EQ(control.ticketClicks, 1);
  EXPECT_FALSE(control.ticket->Waiting());
  EXPECT_EQ(TicketWallet::Count(), 0);
  button.GiveTicket();  // no longer waiting: the ticket stays
  EXPECT_EQ(control.rewards, 1);
  EXPECT_EQ(TicketWallet::Count(), 1);
}

TEST_F(TicketPattern, OneArrivingTicketPaysOneOfSeveralWaitingControls) {
  SetTicketMode(6);
  SetTickets(0);
  Control first, second;
  first.ticket->Press();
  second.ticket->Press();
  Make<NoAdsTicketRVButton>("TicketVideo")->GiveTicket();
  // The sum is checked because the test does not depend on which of the two is paid first.
  EXPECT_EQ(first.rewards + second.rewards, 1);
  EXPECT_EQ(TicketWallet::Count(), 0);
  // The other still waits and is paid by the next ticket.
  // Bought tickets are handed over as the purchase code does it.
  TicketWallet::Gain(1);
  // Gain puts the ticket into the balance first; this call then lets the remaining waiter take it.
  NoAdsCanvas::OnTicketPurchase();
  EXPECT_EQ(first.rewards, 1);
  EXPECT_EQ(second.rewards, 1);
  EXPECT_EQ(TicketWallet::Count(), 0);
}

TEST_F(TicketPattern, CancelledOrGoneWaitsGrantOnlyTheTicket) {
  struct Case {
    const char* name;
    std::function<void(Control&)> end;
  };
  // The panel and the UIManager are created after the press, so they end a wait that began before
  // they existed.
  const Case cases[] = {
      {"pop-up closed", [](Control&) { Make<TicketPopUpPanel>("TicketPopUp")->ExitTicketPopupPanel(); }},
      {"no-ads screen cancel", [](Control&) { Make<::UIManager>("Screens")->NoAdsTicketUnsub(); }},
      {"control gone", [](Control& c) { c.ticket.reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetTicketMode(6);
    SetTickets(0);
    Control control;
    control.ticket->Press();
    c.end(control);
    // The last case has already destroyed the control, so there is no wait to ask about.
    if (control.ticket) {
      EXPECT_FALSE(control.ticket->Waiting());
    }
    Make<NoAdsTicketRVButton>("TicketVideo")->GiveTicket();
    EXPECT_EQ(control.rewards, 0);
    EXPECT_EQ(TicketWallet::Count(), 1);
  }
}

TEST_F(TicketPattern, TwoButtonPanelDismissedKeepsTheWait) {
  SetTicketMode(5);
  SetTickets(0);
  auto* panel = Make<TicketPopUpPanel>("TicketPopUp");
  Control control;
  control.ticket->Press();
  // Unlike ExitTicketPopupPanel, this exit leaves the wait standing, so the later pack of 3 pays
  // the control and leaves 2.
  panel->ExitTicket2Buttons();
  TicketWallet::Gain(3);  // a pack bought later
  NoAdsCanvas::OnTicketPurchase();
  EXPECT_EQ(control.rewards, 1);
  EXPECT_EQ(TicketWallet::Count(), 2);
}

TEST_F(TicketPattern, VideoEndingAfterTheControlIsGonePaysNothing) {
  SetTicketMode(0);
  Control control;
  control.ticket->Press();
  control.ticket.reset();
  // The kept request outlives the control. Its ending is still delivered, but must not reach the
  // reward callback.
  WatchLast();
  EXPECT_EQ(control.rewards, 0);
}

TEST_F(TicketPattern, TicketVideoEarnsItsTicketEvenWhenTheScreenWentMidVideo) {
  SetTicketMode(5);
  SetTickets(0);
  auto* button = Make<NoAdsTicketRVButton>("TicketVideo");
  button->ButtonClick();
  // The step after this lets the destruction take effect before the video ends. The ticket belongs
  // to the player's balance and not to the button, so it is still earned, and the restart below
  // shows that it was stored.
  engine::Destroy(button->gameObject());
  world.Step();
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos.back().RewardedPlacementName, "skipads");
  WatchLast();
  EXPECT_EQ(TicketWallet::Count(), 1);
  world.Step();
  Restart();
  EXPECT_EQ(TicketWallet::Count(), 1);
}

}  // namespace
