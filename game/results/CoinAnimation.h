#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
namespace Kvh::UI {
class UIEnd;
}

// The prize of the level that just ended, written by the result panels and
// read by their payout. It outlives scene loads.
//
// On the end screen it also counts a prize into the balance coin image by
// coin image, then tells the alternative end panel. Coins not yet arrived
// when the screen goes (or the game is killed) are paid then (or at the
// next start): each coin is paid once.
class CoinAnimation : public engine::Behaviour {
 public:
  // Coins of a started animation not paid yet, kept over a kill.
  static constexpr const char* kPendingKey = "CoinAnimationPending";

  engine::Ref<Kvh::UI::UIEnd> uiEnd;
  // The balance counter the coin images fly to.
  engine::Ref<engine::Transform> target;
  // Its active StandingObject rows hold the player's row.
  engine::Ref<engine::Transform> standingsParent;
  // Template of the flying coin image.
  std::string coinImage = "UI/CoinImage";
  int animatedCoinAmount = 30;
  float timePerCoin = 0.02f;
  bool fromBonus = false;

  virtual int GetLastCoinImage(int coinPerImage);
  virtual int GetCoinPerImage();
  virtual void OnSingleCoinArrived(int coin);
  virtual engine::Routine WaitForAnimationFinish();

  // Starts from the player's row's prize text; nothing without a player row.
  void PlayAnimation();
  void PlayAnimationWithParam(engine::Text* text, bool fromBonus);
  void AnimationEndEvent() {}
  // An animation runs; a second start is ignored meanwhile.
  bool playing() const { return playing_; }
  int unpaid() const { return unpaid_; }
  // Pays what a killed run left unpaid.
  static void SettlePending();

  static int LevelCash() { return levelCash_; }
  // Stores the value doubled while the in-game event is played, so a
  // read-multiply-write doubles once more in the event.
  static void SetLevelCash(int value);
  // A claim's multiplier on the prize as stored: the event's doubling is
  // already in it and is not applied again.
  static void MultiplyLevelCash(int factor);

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine Animate(engine::Ref<engine::Text> origin);
  engine::Routine Finish();
  void PayRest();

  bool playing_ = false;
  int unpaid_ = 0;
  static inline int levelCash_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.CoinAnimation", [] { levelCash_ = 0; }};
};
