#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One event parameter of the remote-config service's analytics.
struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, int64_t, double> value;
};

// The remote-config service's companion analytics: events and user properties.
class RemoteConfigAnalyticsSdk {
 public:
  virtual ~RemoteConfigAnalyticsSdk() = default;

  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, int64_t value) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, float value) = 0;
  virtual void LogEvent(const std::string& eventName, const std::string& paramName, double value) = 0;
  virtual void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) = 0;
  virtual void SetUserProperty(const std::string& propertyName, const std::string& property) = 0;

  // A plain int or a text literal would match several overloads; these pick one.
  void LogEvent(const std::string& eventName, const std::string& paramName, int value) {
    LogEvent(eventName, paramName, static_cast<int64_t>(value));
  }
  void LogEvent(const std::string& eventName, const std::string& paramName, const char* value) {
    LogEvent(eventName, paramName, std::string(value));
  }
};

}  // namespace platform
