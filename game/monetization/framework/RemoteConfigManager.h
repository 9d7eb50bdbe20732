#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "game/monetization/framework/RemoteConfigDefaults.h"
#include "platform/RemoteConfigAnalyticsSdk.h"

namespace ZuvidavEzuvediridazEded::Vantorel {

// Brings up the remote-config service once the publisher's SDK has started
// it: defaults, fetch, activate, then OnRemoteConfigInitialized. One per run,
// kept across scene loads; a later copy destroys itself.
class RemoteConfigManager : public engine::Behaviour {
 public:
  static inline engine::Ref<RemoteConfigManager> instance;

  RemoteConfigDefaults defaults;
  bool IsInitialized = false;
  engine::Event<> OnRemoteConfigInitialized;

  // Logs an error and gives nullptr while there is no manager.
  static RemoteConfigManager* Instance();

  // Never fail: any error gives "", false, 0 or 0.0.
  std::string GetString(const std::string& key);
  bool GetBool(const std::string& key);
  int64_t GetLong(const std::string& key);
  double GetDouble(const std::string& key);

  void LogEvent(const std::string& eventName);
  void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& value);
  void LogEvent(const std::string& eventName, const std::string& paramName, int64_t value);
  void LogEvent(const std::string& eventName, const std::string& paramName, float value);
  void LogEvent(const std::string& eventName, const std::string& paramName, double value);
  void LogEvent(const std::string& eventName, const std::vector<platform::AnalyticsParameter>& parameters);
  void SetUserProperty(const std::string& propertyName, const std::string& property);

  // Checks the service's dependencies first; the publisher's SDK normally
  // does that step and calls InitializeRemoteConfig itself.
  void InitializeService();
  void InitializeRemoteConfig();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Fetch();
  void Activate();

  static inline const engine::RunReset reset_{"game.RemoteConfigManager", [] { instance = nullptr; }};
};

}  // namespace ZuvidavEzuvediridazEded::Vantorel
