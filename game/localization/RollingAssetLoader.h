#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

// Loader of the rolling-theme assets (persistent singleton). So far it only
// records the active theme; the asset loads come with the loader work.
class RollingAssetLoader : public engine::Behaviour {
 public:
  static inline engine::Ref<RollingAssetLoader> Instance;

  int activeIndex = 0;

  // Makes `index` the active rolling theme.
  void UpdateAssets(int index) { activeIndex = index; }
};
