/*
 * Fills the default map and can merge it into a caller's dictionary. The merging constructor
 * delegates first, so DefaultConfig is complete even when the dictionary is null.
 */
#include "game/monetization/framework/RemoteConfigDefaults.h"

namespace ZuvidavEzuvediridazEded::Vantorel {

RemoteConfigDefaults::RemoteConfigDefaults()
    : DefaultConfig{{kIntegration, "test"}, {kServiceAbKey, "0"}, {kSegmentationAb, "0"}} {}

RemoteConfigDefaults::RemoteConfigDefaults(Dictionary* d) : RemoteConfigDefaults() {
  if (!d) return;
  for (const auto& [key, value] : DefaultConfig) d->try_emplace(key, value);
}

}  // namespace ZuvidavEzuvediridazEded::Vantorel
