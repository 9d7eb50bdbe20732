#pragma once
#include <map>
#include <string>

namespace platform {

// The attribution SDK: custom events with text parameters.
class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  // Also done by the first event when nobody called it.
  virtual void Initialize() = 0;
  virtual void SendEvent(const std::string& eventName, const std::map<std::string, std::string>& parameters) = 0;
};

}  // namespace platform
