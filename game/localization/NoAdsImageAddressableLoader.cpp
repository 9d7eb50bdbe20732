/*
 * Loads one sprite through its asset reference and puts it on the Image of the same object once
 * the load has finished.
 */
#include "game/localization/NoAdsImageAddressableLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

engine::Routine NoAdsImageAddressableLoader::LoadSprite() {
  // Taken before the wait, because this object may be destroyed during it; members are touched
  // afterwards only if self still holds.
  engine::Ref<NoAdsImageAddressableLoader> self(this);
  if (!spriteReference.RuntimeKeyIsValid()) co_return;
  // A second call gets the reference's first load back.
  engine::AssetHandle<engine::Sprite> handle = spriteReference.LoadAssetAsync<engine::Sprite>();
  if (!handle.operation()) co_return;
  co_await engine::WaitFor(handle.operation());
  if (!self) co_return;
  auto sprite = handle.Result();
  auto* image = self->GetComponent<engine::Image>();
  if (sprite && image) image->sprite = sprite;
}
