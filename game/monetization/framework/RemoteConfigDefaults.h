#pragma once
#include <map>
#include <string>

namespace ZuvidavEzuvediridazEded::Vantorel {

// The values the remote-config service answers until a fetch is activated.
class RemoteConfigDefaults {
 public:
  using Dictionary = std::map<std::string, std::string>;

  static constexpr const char* kIntegration = "integration";
  // The service's own experiment key; nothing in the game reads it.
  static constexpr const char* kServiceAbKey = "remoteconfig_ab";
  static constexpr const char* kSegmentationAb = "Segmentation_AB";

  RemoteConfigDefaults();
  // Adds every default key that `d` lacks; values already in `d` stay.
  explicit RemoteConfigDefaults(Dictionary* d);

  Dictionary DefaultConfig;
};

}  // namespace ZuvidavEzuvediridazEded::Vantorel
