/*
 * Brings up the remote-config service in a chain of asynchronous steps, then serves typed values
 * from it and forwards analytics events. Setting defaults, fetching and activating each start from
 * the continuation of the step before. The chain begins at the publisher's listener registered in
 * Awake, or at InitializeService, which checks the dependencies first. A fetch or activation that
 * does not complete ends the chain and leaves IsInitialized as it was. One instance is kept across
 * scenes, and later copies destroy themselves.
 */
#include "game/monetization/framework/RemoteConfigManager.h"

#include <exception>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace ZuvidavEzuvediridazEded::Vantorel {
namespace {
constexpr const char* kPrefix = "RemoteConfigManager | ";

void Info(const std::string& text) { engine::Log::Info(kPrefix + text); }
void Error(const std::string& text) { engine::Log::Error(kPrefix + text); }

// A getter never fails: a throwing service gives the type's empty value.
template <class T, class Fn>
T Read(const char* getter, const std::string& key, Fn read) {
  Info(std::string(" ") + getter + " | key: " + key);
  try {
    // The lookup and the conversion both run inside the try, so an exception from either one ends
    // in the fallback.
    return read(platform::RemoteConfig().GetValue(key));
  } catch (const std::exception& e) {
    Error(std::string(getter) + " failed for key " + key + ": " + e.what());
  } catch (...) {
    Error(std::string(getter) + " failed for key " + key);
  }
  // Gives an empty string, false or zero, so a caller cannot tell a failed read from a real value
  // of that kind; only the log shows it.
  return T{};
}

// Two parameters, level 3 and mode easy, give "[level=3, mode=easy]"; an empty list gives "[]".
std::string Describe(const std::vector<platform::AnalyticsParameter>& parameters) {
  std::ostringstream out;
  out << '[';
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (i) out << ", ";
    out << parameters[i].name << '=';
    // The generic lambda is compiled for every type the variant can hold, so a type added there
    // must be printable to a stream.
    std::visit([&out](const auto& v) { out << v; }, parameters[i].value);
  }
  out << ']';
  return out.str();
}
}  // namespace

// Gives null, with a logged error, before the first Awake and after the kept instance is
// destroyed, so callers have to check the result.
RemoteConfigManager* RemoteConfigManager::Instance() {
  if (auto* m = instance.get()) return m;
  engine::Log::Error("RemoteConfigManager is not initialized yet.");
  return nullptr;
}

void RemoteConfigManager::Awake() {
  if (instance.get()) {
    // A second copy leaves before it registers the listener, so it does not start another
    // initialization.
    engine::Destroy(gameObject());
    return;
  }
  engine::DontDestroyOnLoad(gameObject());
  instance = this;
  platform::Publisher().AddRemoteConfigInitializedListener([this] { InitializeRemoteConfig(); }, this);
}

void RemoteConfigManager::OnDestroy() {
  // A destroyed duplicate comes through here too; the comparison keeps it from clearing the
  // surviving instance.
  if (instance.get() == this) instance = nullptr;
}

void RemoteConfigManager::InitializeService() {
  platform::RemoteConfig().CheckAndFixDependencies().ContinueWithOnMainThread(
      [this](const platform::Task& t) {
        // The order of the tests matters: the result is looked at only after success and converted
        // only if it is an integer. Anything else becomes -1 and is compared like a status.
        const int status = t.IsCompletedSuccessfully() && t.Result().is_number_integer() ? t.Result().get<int>() : -1;
        if (status == static_cast<int>(platform::DependencyStatus::Available))
          InitializeRemoteConfig();
        else
          Error("Could not resolve the remote-config dependencies, status: " + std::to_string(status));
      },
      this);
}

void RemoteConfigManager::InitializeRemoteConfig() {
  Info("Initializing remote config.");
  // Whatever the defaults' outcome, the fetch goes on.
  platform::RemoteConfig().SetDefaults(defaults.DefaultConfig).ContinueWithOnMainThread(
      [this](const platform::Task&) { Fetch(); }, this);
}

void RemoteConfigManager::Fetch() {
  platform::RemoteConfig().Fetch().ContinueWithOnMainThread(
      [this](const platform::Task& t) {
        if (t.IsCanceled()) return Error("Fetch canceled.");
        if (t.IsFaulted()) return Error("Fetch encountered an error: " + t.Error());
        // Canceled and faulted tasks were reported above; any other state short of completion
        // stops here without a log line or an activation.
        if (!t.IsCompleted() || t.Status() != platform::TaskStatus::Completed) return;
        Info("Fetch completed successfully.");
        Activate();
      },
      this);
}

void RemoteConfigManager::Activate() {
  platform::RemoteConfig().Activate().ContinueWithOnMainThread(
      [this](const platform::Task& t) {
        if (t.IsFaulted() || t.IsCanceled())
          return Error("ActivateAsync encountered an error: " + (t.IsFaulted() ? t.Error() : "canceled"));
        if (t.Status() != platform::TaskStatus::Completed) return;
        // Set before the event is raised, so a listener that checks the flag already finds it
        // true.
        IsInitialized = true;
        OnRemoteConfigInitialized.Invoke();
        Info("ActivateAsync completed successfully.");
      },
      this);
}

// None of the getters looks at IsInitialized: a read made before activation goes to the service
// all the same.
std::string RemoteConfigManager::GetString(const std::string& key) {
  return Read<std::string>("GetString", key, [](const platform::ConfigValue& v) { return v.StringValue(); });
}
bool RemoteConfigManager::GetBool(const std::string& key) {
  return Read<bool>("GetBool", key, [](const platform::ConfigValue& v) { return v.BooleanValue(); });
}
int64_t RemoteConfigManager::GetLong(const std::string& key) {
  return Read<int64_t>("GetLong", key, [](const platform::ConfigValue& v) { return v.LongValue(); });
}
double RemoteConfigManager::GetDouble(const std::string& key) {
  return Read<double>("GetDouble", key, [](const platform::ConfigValue& v) { return v.DoubleValue(); });
}

// Unlike the getters, the LogEvent overloads and SetUserProperty catch nothing, so an exception
// from the analytics service reaches the caller.
void RemoteConfigManager::LogEvent(const std::string& eventName) {
  Info(" LogEvent | eventName: " + eventName);
  platform::RemoteConfigAnalytics().LogEvent(eventName);
}
void RemoteConfigManager::LogEvent(const std::string& eventName, const std::string& paramName,
                                   const std::string& value) {
  Info(" LogEvent | eventName: " + eventName + " | paramName: " + paramName + " | value: " + value);
  platform::RemoteConfigAnalytics().LogEvent(eventName, paramName, value);
}
// A plain int converts equally well to int64_t, float and double, so among these three numeric
// overloads it is ambiguous; callers pass the exact type.
void RemoteConfigManager::LogEvent(const std::string& eventName, const std::string& paramName, int64_t value) {
  Info(" LogEvent | eventName: " + eventName + " | paramName: " + paramName + " | value: " + std::to_string(value));
  platform::RemoteConfigAnalytics().LogEvent(eventName, paramName, value);
}
void RemoteConfigManager::LogEvent(const std::string& eventName, const std::string& paramName, float value) {
  // The log text has six decimals, so 0.5 reads "0.500000" and a very small value may read as
  // zero; the service gets the value unrounded.
  Info(" LogEvent | eventName: " + eventName + " | paramName: " + paramName + " | value: " + std::to_string(value));
  platform::RemoteConfigAnalytics().LogEvent(eventName, paramName, value);
}
void RemoteConfigManager::LogEvent(const std::string& eventName, const std::string& paramName, double value) {
  Info(" LogEvent | eventName: " + eventName + " | paramName: " + paramName + " | value: " + std::to_string(value));
  platform::RemoteConfigAnalytics().LogEvent(eventName, paramName, value);
}
void RemoteConfigManager::LogEvent(const std::string& eventName,
                                   const std::vector<platform::AnalyticsParameter>& parameters) {
  // The joined text is for the log only; the service receives the parameters with their own types.
  Info(" LogEvent | eventName: " + eventName + " | parameters: " + Describe(parameters));
  platform::RemoteConfigAnalytics().LogEvent(eventName, parameters);
}
void RemoteConfigManager::SetUserProperty(const std::string& propertyName, const std::string& property) {
  Info(" SetUserProperty | name: " + propertyName + " | property: " + property);
  platform::RemoteConfigAnalytics().SetUserProperty(propertyName, property);
}

}  // namespace ZuvidavEzuvediridazEded::Vantorel
