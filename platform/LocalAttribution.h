#pragma once
#include "platform/AttributionSdk.h"

namespace platform {

// The attribution SDK run locally: events go to the journal.
// Setting: platform.attribution.appToken (never journaled or logged).
class LocalAttribution final : public AttributionSdk {
 public:
  void Initialize() override;
  void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) override;

 private:
  bool initialized_ = false;
};

}  // namespace platform
