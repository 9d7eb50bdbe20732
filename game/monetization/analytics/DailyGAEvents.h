#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/WallClock.h"

// A ten-minute analytics "day": at each tick it reports the levels and
// castles completed, the balance and the coins spent and earned since the
// last tick. The next tick is kept in the preferences, so the rhythm goes on
// across runs and a tick that fell due while the game was closed runs at
// the next start.
class DailyGAEvents : public engine::Behaviour {
 public:
  engine::WallClock::time_point targetDate{};

  static constexpr const char* kFirstInitKey = "FirstInitGATimer";
  static constexpr const char* kTargetDateKey = "DailyGA_TargetDate";
  static constexpr const char* kLastLevelKey = "GA_CompletedLastLevel";
  static constexpr const char* kSpendKey = "TotalSpendCoinGA";
  static constexpr const char* kEarnKey = "TotalEarnCoinGA";
  static constexpr const char* kLastCastleKey = "GA_CompletedLastCastleIndex";

 protected:
  void Start() override;
  void Update() override;

 private:
  void CheckTick();
  void DayUpdate();
  static void SendDailyEvents();
};
