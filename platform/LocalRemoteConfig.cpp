/*
 * Simulates a remote-config service in which a scripted value becomes visible in stages: it is set
 * on the server map, copied by a successful fetch, then made current by a successful activation.
 * Each request journals its start, returns a pending task at once and settles it from the
 * scheduler some frames later. Lookups are synchronous and journaled, and depend on whether an
 * activation has ever succeeded.
 */
#include "platform/LocalRemoteConfig.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "platform/Journal.h"
#include "platform/Scheduler.h"

namespace platform {
namespace {
constexpr const char* kService = "remote-config";

std::string ServerSettingKey(const std::string& key) { return "platform.remoteConfig.values." + key; }

}  // namespace

// Reads the outcome and the frame count at the call, so changing those settings does not affect a
// request already in flight. The callback keeps `call` as a bare pointer, so callers must pass a
// string that outlives the wait, such as a literal.
Task LocalRemoteConfig::Finish(const char* call, const char* outcomeKey, std::function<nlohmann::json()> onSuccess) {
  Task task;
  const auto outcome = engine::Settings::GetString(outcomeKey, "completed");
  const int frames = engine::Settings::GetInt("platform.remoteConfig.frames", 2, 1, std::numeric_limits<int>::max());
  std::string finished = std::string(call) + "-finished";
  Scheduler::AfterFrames(frames, [task, outcome, finished, call, onSuccess = std::move(onSuccess)] {
    // Journaled before the continuations run, so the record reads in order.
    if (outcome == "canceled") {
      Journal::Append(kService, finished, {{"status", "canceled"}});
      task.Cancel();
    } else if (outcome == "faulted") {
      const std::string error = std::string(call) + " failed (local stand-in)";
      Journal::Append(kService, finished, {{"status", "faulted"}, {"error", error}});
      task.Fault(error);
    } else if (outcome == "incomplete") {
      Journal::Append(kService, finished, {{"status", "incomplete"}});
      task.Abandon();
    } else {
      // An unknown outcome only warns and then counts as completed: "cancelled" with two l's would
      // succeed.
      if (outcome != "completed") engine::Log::Warning("remote config: unknown outcome '" + outcome + "'");
      // The maps change here, before Complete, so continuations already see the fetched or
      // activated values.
      nlohmann::json result = onSuccess ? onSuccess() : nlohmann::json();
      Journal::Append(kService, finished, {{"status", "completed"}, {"result", result}});
      task.Complete(std::move(result));
    }
  });
  return task;
}

Task LocalRemoteConfig::CheckAndFixDependencies() {
  Journal::Append(kService, "check-dependencies");
  const int status = engine::Settings::GetInt("platform.remoteConfig.dependencyStatus", 0);
  return Finish("check-dependencies", "platform.remoteConfig.dependencyOutcome",
                [status] { return nlohmann::json(status); });
}

Task LocalRemoteConfig::SetDefaults(const std::map<std::string, std::string>& defaults) {
  Journal::Append(kService, "set-defaults", {{"defaults", defaults}});
  // The service takes the defaults at once; the task only reports it.
  defaults_ = defaults;
  Task task;
  Scheduler::AfterFrames(1, [task] {
    Journal::Append(kService, "set-defaults-finished", {{"status", "completed"}});
    task.Complete();
  });
  return task;
}

Task LocalRemoteConfig::Fetch() {
  Journal::Append(kService, "fetch");
  return Finish("fetch", "platform.remoteConfig.fetchOutcome", [this] {
    // The copy is made when the request finishes, so server values changed during the wait are
    // included.
    fetched_ = server_;
    fetchedOk_ = true;
    return nlohmann::json(fetched_.size());
  });
}

Task LocalRemoteConfig::Activate() {
  Journal::Append(kService, "activate");
  return Finish("activate", "platform.remoteConfig.activateOutcome", [this] {
    // Without a successful fetch the task still completes, with false, and activated_ stays unset,
    // so GetValue keeps giving defaults.
    if (!fetchedOk_) return nlohmann::json(false);
    // The first activation reports true even when the fetched map is empty; repeating it with the
    // same fetched values reports false.
    const bool changed = !activated_ || active_ != fetched_;
    active_ = fetched_;
    activated_ = true;
    return nlohmann::json(changed);
  });
}

ConfigValue LocalRemoteConfig::GetValue(const std::string& key) {
  ConfigValue v;
  // Activated values win over settings, and settings over defaults. A key found nowhere keeps the
  // default-constructed value.
  if (auto it = active_.find(key); activated_ && it != active_.end())
    v = ConfigValue(it->second, ValueSource::RemoteValue);
  else if (activated_ && engine::Settings::Has(ServerSettingKey(key)))
    v = ConfigValue(engine::Settings::GetString(ServerSettingKey(key), ""), ValueSource::RemoteValue);
  else if (auto d = defaults_.find(key); d != defaults_.end())
    v = ConfigValue(d->second, ValueSource::DefaultValue);
  const char* source = v.Source() == ValueSource::RemoteValue    ? "remote"
                       : v.Source() == ValueSource::DefaultValue ? "default"
                                                                 : "static";
  Journal::AppendQuery(kService, "get-value", {{"key", key}, {"value", v.StringValue()}, {"source", source}});
  return v;
}

void LocalRemoteConfig::SetServerValue(const std::string& key, std::string value) {
  Journal::Append(kService, "script-server-value", {{"key", key}, {"value", value}});
  server_[key] = std::move(value);
}

void LocalRemoteConfig::RemoveServerValue(const std::string& key) {
  Journal::Append(kService, "script-server-value", {{"key", key}, {"value", nullptr}});
  // An activated copy of the key stays readable until the next fetch and activation.
  server_.erase(key);
}

}  // namespace platform
