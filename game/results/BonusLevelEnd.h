#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Animation;
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine
class TicketAwareControl;

// The bonus panel of the end screen: the prize times three for a video or a
// ticket, one replay of the bonus level (the prize paid too), or the plain
// prize. The prize is paid once, whatever is pressed after.
class BonusLevelEnd : public engine::Behaviour {
 public:
  static constexpr const char* kTriplePlacement = "End_Level_Winnings";
  static constexpr const char* kPlayAgainPlacement = "Play_Bonus_Again";
  static constexpr float kNoThanksDelaySeconds = 2.f;
  static constexpr float kLeaveDelaySeconds = 1.f;

  static inline engine::Ref<BonusLevelEnd> instance;
  // The bonus run now playing is the replay: its panel offers no replay.
  static inline bool PlayedBonus = false;
  static inline engine::Ref<engine::Image> CoinImage;
  static inline engine::Event<> OnTicketClick;
  // Raised when the panel pays, with the balance after the payout.
  static inline engine::Event<int> BonusBossLevelCoin;

  engine::Ref<engine::Text> bonusCashText;
  engine::Ref<engine::Text> bonusButtonCashText;
  engine::Ref<engine::Text> mainCashText;
  engine::Ref<engine::Button> bonusButton;
  engine::Ref<engine::Button> bonusPlayAgainButton;
  engine::Ref<engine::Button> bonusNoThanksButton;
  int bonusAmount = 0;
  int getCoin = 0;
  bool playAgain = false;
  bool rewardGiven = false;
  engine::Ref<engine::Animation> cashTextAnim;
  engine::Ref<engine::Transform> coinTarget;
  engine::Ref<engine::Image> coinImage;

  void SetBonusCashText(int amount);
  void BonusRVButton();
  void PlayAgainButton();
  void BonusNoThanksButton();
  void BonusRewardGiven();
  void PlayAgainRewardGiven();
  int bonusCoinAmount();
  void SetCashText();
  void UpdateCash();

  // The prize has been paid in this panel.
  bool paid() const { return paid_; }
  bool left() const { return left_; }

  BonusLevelEnd();
  ~BonusLevelEnd() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Payout();
  void Leave();
  void SetControls(bool claim, bool again, bool noThanks);
  engine::Routine LateNoThanks();
  engine::Routine LeaveLater();

  std::unique_ptr<TicketAwareControl> triple_;
  std::unique_ptr<TicketAwareControl> again_;
  bool paid_ = false;
  bool left_ = false;
  static inline const engine::RunReset reset_{"game.BonusLevelEnd", [] {
    instance = nullptr;
    PlayedBonus = false;
    CoinImage = nullptr;
    OnTicketClick.Clear();
    BonusBossLevelCoin.Clear();
  }};
};
