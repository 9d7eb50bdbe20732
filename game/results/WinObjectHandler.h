#pragma once
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/results/EndingObjectHandler.h"
#include "game/ui/TicketAwareControl.h"

namespace engine {
class GameObject;
}
class MiniGame;
class UIEndRecordPanel;

// The won-level result panel: the prize multiplied by the needle gauge, the
// walking meter or a plain x2 (each by the video "End_Level_Winnings" or a
// ticket), or taken plain; the level's time and block records with cup,
// badge and stars.
class WinObjectHandler : public EndingObjectHandler {
 public:
  static constexpr const char* kPlacement = "End_Level_Winnings";
  static constexpr float kNeedleDegrees = 80.f;
  static constexpr float kNeedleSwingSeconds = 0.5f;
  // Blocks carried past each count raise the badge by one.
  static constexpr int kBadgeBlocks[4] = {10, 20, 30, 50};

  // Raised after a ticket has paid a claim; the ticket canvas answers it.
  static inline engine::Event<> OnTicketClick;

  engine::Ref<engine::Button> winCollectButton;   // the plain x2 claim
  engine::Ref<engine::Button> miniGameObjButton;  // the gauge or meter claim
  engine::Ref<engine::Text> winCollectText;
  engine::Ref<engine::Text> collectedText;
  engine::Ref<engine::Text> winText;
  engine::Ref<engine::GameObject> oldMiniGame;
  engine::Ref<engine::Transform> spinner;
  engine::Ref<MiniGame> miniGame;
  engine::Ref<UIEndRecordPanel> timePanel;
  engine::Ref<UIEndRecordPanel> brickPanel;

  int coeff = 2;
  int cupIndex = 0;
  int badgeIndex = 0;
  int stars = 0;
  bool stopped = false;
  int playerPercent = 0;
  int targetPercent = 15;

  // The gauge's multiplier for a needle at `degrees` (any turn).
  static int MultiplierAt(float degrees);
  static int BadgeFor(int blocks);
  static int StarsFor(int cup, int badge);
  // The percentage gauge's rank; `previous` where no rule matches.
  static int GaugeRank(int cup, int badge, int previous);
  static int TargetPercentFor(int rank);
  // "01:15s" for 75 s.
  static std::string TimeText(int seconds);

  int GetSpinnerValue() const;

  void SetTexts(bool won, const Kvh::Controllers::UI::Standings& standings, int playerIndex) override;
  void FillStandings(const Kvh::Controllers::UI::Standings& standings, int place) override;
  void OnGaugeButtonClick();
  void WinClaimButton();
  void NoThanks() override;
  void WinRewardGiven();
  void TurnOffMini();
  void SetTimeData();
  void SetBrickData();
  void HandleStars();
  void HandleScroller();
  // The claim's multiplier is taken and no other claim is open.
  bool claimed() const { return claimed_; }
  bool gaugeVariant() const { return gaugeVariant_; }

 protected:
  void Update() override;
  void StartLevelCoroutine() override;

 private:
  void StopNeedle();
  void TakeCoeff();
  void SetButtons(bool on);
  void Pay();
  engine::Routine Records();
  engine::Routine RequestAfter(float seconds, std::function<void()> reward);
  engine::Routine TurnOffMiniAfter(float seconds);
  engine::Routine HoldCollected();

  bool claimed_ = false;
  bool gaugeVariant_ = true;
  bool needleRunning_ = false;
  float needleTime_ = 0.f;
  TicketAwareControl claim_{OnTicketClick, kPlacement, [this] {
                              coeff = 2;
                              WinRewardGiven();
                            }};
  TicketAwareControl gauge_{OnTicketClick, kPlacement, [this] { WinRewardGiven(); }};
  static inline const engine::RunReset reset_{"game.WinObjectHandler", [] { OnTicketClick.Clear(); }};
};
