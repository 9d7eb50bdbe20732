#pragma once
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/core/WallClock.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class TicketAwareControl;

// The timed chest: two minutes after the first race start of a run a
// 90-second countdown shows; then a claim panel pays 1500 coins, or 3000
// after the "SpecialChest" video. The time it opens is stored on the wall
// clock ("TimedChestReadyAt"), so it keeps counting while the game is
// closed; a claim pays at once and drops the stored time, so no restart and
// no clock set back pays the same chest twice. A clock set back never makes
// the wait longer than a fresh chest's.
class ChestClaimCanvas : public engine::Behaviour {
 public:
  static constexpr const char* kReadyAtKey = "TimedChestReadyAt";
  static constexpr std::chrono::seconds timeBeforeTimer{120};
  static constexpr std::chrono::seconds maxTime{90};
  static constexpr int kCoins = 1500;
  static constexpr int kCoinsAfterVideo = 3000;

  // The chest was claimed in this run.
  static inline bool claimed = false;
  // The countdown has run out.
  static inline bool readyForClaim = false;
  // Where the claim panel was brought up: "start" or "end".
  static inline std::string caller;
  static inline engine::Event<> OnTicketClick;

  engine::Ref<engine::GameObject> timerShower;
  engine::Ref<engine::Text> timer;
  engine::Ref<engine::GameObject> winPanelHolder;
  engine::Ref<engine::GameObject> losePanelHolder;
  // While it is shown the countdown is not brought up.
  engine::Ref<engine::GameObject> end;
  engine::Ref<engine::GameObject> blocker;

  // Last panel state set.
  int lastStatus = -1;
  bool showed = false;
  bool settingsDeactivated = false;

  // Stores the caller and the panel state (-1 hidden, 0 countdown, 1 claim).
  void SetCanvas(int status, const std::string& callerName);
  void SetCanvas(int status);
  // The plain claim control.
  void ClaimButton();
  // The doubled claim: a ticket pays the plain amount, the video the double.
  void ClaimAfterRv();
  // Coins paid by the last claim; 0 before one.
  int paidCoins() const { return paidCoins_; }

  // The stored opening time of the chest now counting, if any.
  static std::optional<engine::WallClock::time_point> ReadyAt();
  // The countdown text of r seconds: "01:15".
  static std::string TimerText(long long seconds);

  ChestClaimCanvas();
  ~ChestClaimCanvas() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void RaceStart();
  void OnSettings(bool open);
  void Claim(bool doubled);

  std::unique_ptr<TicketAwareControl> claimAfterRv_;
  int paidCoins_ = 0;
  // Class-wide state ends with the engine run.
  static inline const engine::RunReset reset_{"game.ChestClaimCanvas", [] {
    claimed = false;
    readyForClaim = false;
    caller.clear();
    OnTicketClick.Clear();
  }};
};
