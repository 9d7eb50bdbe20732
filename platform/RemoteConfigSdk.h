#pragma once
#include <map>
#include <string>

#include "platform/ConfigValue.h"
#include "platform/Task.h"

namespace platform {

// Result of the dependency check; 0 means the service can be used.
enum class DependencyStatus { Available = 0, UnavailableDisabled = 1, UnavailableMissing = 2, UnavailableOther = 3 };

// The remote-config service: defaults, fetch, activate, typed get. Every
// request returns a task that finishes on a later frame.
class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  // Its Result() is the DependencyStatus as an int.
  virtual Task CheckAndFixDependencies() = 0;
  virtual Task SetDefaults(const std::map<std::string, std::string>& defaults) = 0;
  virtual Task Fetch() = 0;
  // Makes the fetched values the ones GetValue answers; Result() is true
  // when that changed anything.
  virtual Task Activate() = 0;
  virtual ConfigValue GetValue(const std::string& key) = 0;
};

}  // namespace platform
