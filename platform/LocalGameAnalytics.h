#pragma once
#include "platform/GameAnalyticsSdk.h"

namespace platform {

// The game-analytics SDK run locally: every event goes to the journal.
// Settings: platform.gameAnalytics.gameKey / secretKey (never journaled or logged).
class LocalGameAnalytics final : public GameAnalyticsSdk {
 public:
  void Initialize() override;
  void NewDesignEvent(const std::string& eventId) override;
  void NewDesignEvent(const std::string& eventId, float value) override;
  void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                           const std::string& progression02 = "", const std::string& progression03 = "") override;

  bool IsInitialized() const { return initialized_; }

 private:
  bool initialized_ = false;
};

}  // namespace platform
