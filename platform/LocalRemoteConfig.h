#pragma once
#include <map>
#include <string>

#include "platform/RemoteConfigSdk.h"

namespace platform {

// The remote-config service run locally. The "server" holds the values set by
// tests (SetServerValue) and the settings platform.remoteConfig.values.<key>
// (text values); a fetch takes them, an activation makes them current.
// Settings, read when used:
//   platform.remoteConfig.frames            2; frames until a request finishes
//   platform.remoteConfig.fetchOutcome      "completed" | "canceled" | "faulted" | "incomplete"
//   platform.remoteConfig.activateOutcome   the same, for Activate
//   platform.remoteConfig.dependencyStatus  0 (DependencyStatus); the check's own outcome is
//                                           platform.remoteConfig.dependencyOutcome
// "incomplete" runs the continuations with the task still pending.
class LocalRemoteConfig final : public RemoteConfigSdk {
 public:
  Task CheckAndFixDependencies() override;
  Task SetDefaults(const std::map<std::string, std::string>& defaults) override;
  Task Fetch() override;
  Task Activate() override;
  ConfigValue GetValue(const std::string& key) override;

  // Scripting, for tests: a value on the server, seen after the next fetch
  // and activation.
  void SetServerValue(const std::string& key, std::string value);
  void RemoveServerValue(const std::string& key);
  bool IsActivated() const { return activated_; }

 private:
  Task Finish(const char* call, const char* outcomeKey, std::function<nlohmann::json()> onSuccess);

  std::map<std::string, std::string> defaults_;
  std::map<std::string, std::string> server_;
  std::map<std::string, std::string> fetched_;
  std::map<std::string, std::string> active_;
  bool fetchedOk_ = false;
  bool activated_ = false;
};

}  // namespace platform
