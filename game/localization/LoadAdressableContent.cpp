/*
 * Loads one sprite by reference and puts it on the image when the load completes.
 */
#include "game/localization/LoadAdressableContent.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

bool LoadAdressableContent::LoadStartCanvasAssets(std::function<void()> finished) {
  // False tells the caller that the callback will not come, so AllAdressableLoader does not count
  // this load as started.
  if (isLoaded || !reference.RuntimeKeyIsValid()) return false;
  _objOperation = reference.LoadAssetAsync<engine::Sprite>();
  if (!_objOperation.operation()) return false;
  // The load can outlast this object; the count and the callback then still go ahead.
  engine::Ref<LoadAdressableContent> self(this);
  _objOperation.OnCompleted([self, finished = std::move(finished)](engine::AssetHandle<engine::Sprite> done) {
    ++count;
    if (self) {
      self->isLoaded = true;
      if (!self->renderer) self->renderer = self->GetComponent<engine::Image>();
      if (self->renderer) self->renderer->sprite = done.Result();
    }
    if (finished) finished();
  });
  return true;
}

void LoadAdressableContent::OnDisable() {
  if (reference.IsValid()) reference.ReleaseAsset();
  _objOperation = {};
}
