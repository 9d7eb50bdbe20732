#pragma once
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "game/results/EndingObjectHandler.h"
#include "game/ui/TicketAwareControl.h"

// The lost-level result panel: the prize of the player's place (its own row
// below the podium), doubled by the video "End_Level_Winnings" or a ticket,
// or the level skipped by "Skip_Level" or a ticket, or taken plain. The
// lost level restarts; a skipped one goes on as won.
class LossObjectHandler : public EndingObjectHandler {
 public:
  static constexpr const char* kClaimPlacement = "End_Level_Winnings";
  static constexpr const char* kSkipPlacement = "Skip_Level";

  // Raised after a ticket has paid a claim or a skip.
  static inline engine::Event<> OnTicketClick;

  engine::Ref<engine::Button> loseCollectButton;
  engine::Ref<engine::Button> loseSkipButton;
  engine::Ref<engine::Text> loseCollectText;
  // The place the prize was paid for (4 for an eliminated player).
  int effectivePlace = 0;

  // The prize of a place below the podium: 80 for place 4, 20 less for each
  // place after, never below nothing.
  static int PlacePrize(int place);

  void SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) override;
  void FillStandings(const Kvh::Controllers::UI::Standings& standings, int place) override;
  void LoseClaimButton();
  void LoseSkipButton();
  void NoThanks() override;
  void LoseRewardGiven();
  void SkipLevel();
  void SnowSkip();
  bool claimed() const { return claimed_; }

 protected:
  bool AddsOwnRow() const override { return true; }
  void StartLevelCoroutine() override;

 private:
  void SetButtons(bool on);
  engine::Routine ToEventCanvas();

  bool claimed_ = false;
  TicketAwareControl claim_{OnTicketClick, kClaimPlacement, [this] { LoseRewardGiven(); }};
  TicketAwareControl skip_{OnTicketClick, kSkipPlacement, [this] { SkipLevel(); }};
  static inline const engine::RunReset reset_{"game.LossObjectHandler", [] { OnTicketClick.Clear(); }};
};
