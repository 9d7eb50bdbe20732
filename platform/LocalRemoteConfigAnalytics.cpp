/*
 * Records analytics calls in the journal as they are made, without scheduling or state of its own.
 * The event overloads each build a JSON object of parameters and hand it to one helper, so every
 * event entry has the same shape.
 */
#include "platform/LocalRemoteConfigAnalytics.h"

#include <nlohmann/json.hpp>

#include "platform/Journal.h"

namespace platform {
namespace {
constexpr const char* kService = "remote-config-analytics";

void Event(const std::string& name, nlohmann::json params) {
  Journal::Append(kService, "log-event", {{"name", name}, {"params", std::move(params)}});
}
}  // namespace

// An explicit empty object, so params is not null for an event without parameters.
void LocalRemoteConfigAnalytics::LogEvent(const std::string& eventName) { Event(eventName, nlohmann::json::object()); }

void LocalRemoteConfigAnalytics::LogEvent(const std::string& eventName, const std::string& paramName,
                                          const std::string& value) {
  // One pair starting with a string becomes an object: "mode" and "easy" give {"mode": "easy"}.
  Event(eventName, {{paramName, value}});
}

void LocalRemoteConfigAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, int64_t value) {
  Event(eventName, {{paramName, value}});
}

void LocalRemoteConfigAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, float value) {
  // The JSON value holds a double, so 0.1f is recorded as about 0.100000001.
  Event(eventName, {{paramName, value}});
}

void LocalRemoteConfigAnalytics::LogEvent(const std::string& eventName, const std::string& paramName, double value) {
  Event(eventName, {{paramName, value}});
}

void LocalRemoteConfigAnalytics::LogEvent(const std::string& eventName,
                                          const std::vector<AnalyticsParameter>& parameters) {
  nlohmann::json params = nlohmann::json::object();
  // Each value keeps the JSON type of its variant alternative; a repeated name keeps the last
  // value.
  for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  Event(eventName, std::move(params));
}

void LocalRemoteConfigAnalytics::SetUserProperty(const std::string& propertyName, const std::string& property) {
  Journal::Append(kService, "set-user-property", {{"name", propertyName}, {"property", property}});
}

}  // namespace platform
