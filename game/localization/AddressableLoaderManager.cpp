#include "game/localization/AddressableLoaderManager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/ui/LoadingScreenCanvas.h"

namespace AddressableManagement {

void AddressableLoaderManager::Start() { StartRoutine(LoadAll()); }

engine::Routine AddressableLoaderManager::LoadAll() {
  // Captures only `this`: the routine runs on this object.
  if (loadingPanel) co_await engine::WaitUntil([this] { return !loadingPanel || loadingPanel->sub; });
  AddressableImageLoader::loadCount = 0;
  finished_ = 0;
  started_ = 0;
  // The event waits for the loads actually started, failed ones included,
  // so a missing picture never holds the loading screen up.
  std::vector<AddressableImageLoader*> loaders;
  for (const auto& l : _loaders)
    if (l) loaders.push_back(l.get());
  started_ = static_cast<int>(loaders.size());
  if (started_ == 0) {
    AddressableImageLoader::AllUiLoaded();
    co_return;
  }
  for (auto* loader : loaders)
    StartRoutine(loader->LoadSprite([this] {
      if (++finished_ != started_) return;
      if (AddressableImageLoader::loadCount < started_)
        engine::Log::Warning("Screen art: " + std::to_string(AddressableImageLoader::loadCount) + " of " +
                             std::to_string(started_) + " pictures loaded");
      AddressableImageLoader::AllUiLoaded();
    }));
}

}  // namespace AddressableManagement
