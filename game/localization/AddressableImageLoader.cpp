/*
 * LoadImage starts LoadSprite, which loads the referenced sprite, waits for it and puts it on the
 * image. UnloadImage releases the asset and drops the handle; disabling the component does this
 * too, but leaves the image's sprite pointer alone.
 */
#include "game/localization/AddressableImageLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"

namespace AddressableManagement {

void AddressableImageLoader::FindImage() {
  if (!_image) _image = GetComponent<engine::Image>();
}

engine::Routine AddressableImageLoader::LoadSprite(std::function<void()> finished) {
  // The loader may be destroyed during the wait, so its members are used afterwards only if self
  // still holds. The callback is a routine parameter and lives on without the object.
  engine::Ref<AddressableImageLoader> self(this);
  auto done = [&finished] {
    if (finished) finished();
  };
  if (!spriteRef.RuntimeKeyIsValid()) {
    engine::Log::Error("Addressable load failed: image '" + gameObject()->name() + "' has no sprite reference");
    done();
    co_return;
  }
  engine::AssetHandle<engine::Sprite> handle = spriteRef.LoadAssetAsync<engine::Sprite>();
  _objOperation = handle;
  if (handle.operation()) co_await engine::WaitFor(handle.operation());
  if (!self) {
    done();
    co_return;
  }
  if (handle.Status() != engine::AsyncStatus::Succeeded) {
    const char* status = handle.Status() == engine::AsyncStatus::Failed ? "Failed" : "None";
    engine::Log::Error(std::string("Addressable load failed: ") + status + " " + handle.Error());
    done();
    co_return;
  }
  // Reached only on success, so AddressableLoaderManager can compare this count with the loads it
  // started.
  ++loadCount;
  self->FindImage();
  if (self->_image) self->_image->sprite = handle.Result();
  done();
}

void AddressableImageLoader::LoadImage() {
  if (gameObject()->activeInHierarchy()) StartRoutine(LoadSprite());
}

void AddressableImageLoader::UnloadImage(bool clear) {
  if (spriteRef.IsValid()) spriteRef.ReleaseAsset();
  _objOperation = {};
  if (clear && _image) _image->sprite = nullptr;
}

void AddressableImageLoader::OnDisable() { UnloadImage(false); }

}  // namespace AddressableManagement
