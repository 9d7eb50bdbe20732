#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/results/EndingObjectHandler.h"

class UIEndRecordPanel;

// The result panel of a won reward level: the prize tripled by the video
// "End_Level_Winnings", the level bought again once by "Play_Bonus_Again",
// or the prize taken plain. No tickets, no stars.
class RewardWinObjectHandler : public EndingObjectHandler {
 public:
  static constexpr const char* kTriplePlacement = "End_Level_Winnings";
  static constexpr const char* kPlayAgainPlacement = "Play_Bonus_Again";

  static inline engine::Ref<RewardWinObjectHandler> instance;
  // The last reward level was bought again: the next one offers no replay.
  static inline bool PlayedBonus = false;

  engine::Ref<engine::Button> collectButton;
  engine::Ref<engine::Button> playAgainButton;
  engine::Ref<engine::Text> winCollectText;
  engine::Ref<UIEndRecordPanel> timePanel;
  engine::Ref<UIEndRecordPanel> brickPanel;
  bool playAgain = false;
  int cupIndex = 0;
  int badgeIndex = 0;

  void SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) override;
  void WinClaimButton();
  void WinPlayAgainButton();
  void NoThanks() override;
  void WinRewardGiven();
  void PlayAgainRewardGiven();
  void SetTimeData();
  void SetBrickData();
  // Replays the level when it was bought again, else goes on to the next.
  void RewardLevelHandle();
  bool claimed() const { return claimed_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void StartLevelCoroutine() override;

 private:
  void SetButtons(bool on);
  void Request(const char* placement, void (RewardWinObjectHandler::*reward)());
  engine::Routine Records();
  engine::Routine Replay();

  bool claimed_ = false;
  static inline const engine::RunReset reset_{"game.RewardWinObjectHandler", [] {
    instance = nullptr;
    PlayedBonus = false;
  }};
};
