/*
 * Declares an analytics sink whose overloads take an event with no parameter, one typed parameter
 * or a list, plus user properties.
 */
#pragma once
#include "platform/RemoteConfigAnalyticsSdk.h"

namespace platform {

// The companion analytics run locally: every event goes to the journal.
class LocalRemoteConfigAnalytics final : public RemoteConfigAnalyticsSdk {
 public:
  using RemoteConfigAnalyticsSdk::LogEvent;
  // The using-declaration keeps other base overloads of LogEvent callable; without it these
  // overrides would hide them by name.
  void LogEvent(const std::string& eventName) override;
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value) override;
  void LogEvent(const std::string& eventName, const std::string& paramName, int64_t value) override;
  void LogEvent(const std::string& eventName, const std::string& paramName, float value) override;
  void LogEvent(const std::string& eventName, const std::string& paramName, double value) override;
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override;
  void SetUserProperty(const std::string& propertyName, const std::string& property) override;
};

}  // namespace platform
