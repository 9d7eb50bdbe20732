#include "game/localization/AllAdressableLoader.h"

#include "game/ui/LoadingScreenCanvas.h"

void AllAdressableLoader::Start() { StartRoutine(LoadAll()); }

engine::Routine AllAdressableLoader::LoadAll() {
  // Without a loading canvas there is nobody to wait for.
  // Captures only `this`: the routine runs on this object.
  if (loadingPanel) co_await engine::WaitUntil([this] { return !loadingPanel || loadingPanel->sub; });
  LoadAdressableContent::count = 0;
  finished_ = 0;
  started_ = 0;
  engine::Ref<AllAdressableLoader> self(this);
  auto finished = [self] {
    if (self && ++self->finished_ == self->started_) LoadAdressableContent::LoadCompleted();
  };
  for (const auto& a : adressables)
    if (a && a->LoadStartCanvasAssets(finished)) ++started_;
  if (started_ == 0) LoadAdressableContent::LoadCompleted();
}
