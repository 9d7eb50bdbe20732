#pragma once
#include <functional>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace AddressableManagement {

// One picture of the new UI, loaded on demand from its reference.
class AddressableImageLoader : public engine::Behaviour {
 public:
  engine::AssetReference spriteRef;
  engine::Ref<engine::Image> _image;
  engine::AssetHandle<engine::Sprite> _objOperation;

  // Successful loads since the driver started (for the log).
  static inline int loadCount = 0;
  // Raised by the driver once every load it started has finished.
  static inline engine::Event<> AllUiLoaded;

  // Loads the picture and shows it. `finished` is called once the load is
  // over whatever the outcome (failed, destroyed meanwhile, no reference);
  // a failed load is logged and not counted. The routine may run on another
  // behaviour, so loaders on inactive objects load too.
  engine::Routine LoadSprite(std::function<void()> finished = {});
  // Starts LoadSprite on this loader, when its object is active.
  void LoadImage();
  void UnloadImage(bool clear);
  void FindImage();

 protected:
  void OnDisable() override;

 private:
  static inline const engine::RunReset reset_{"game.AddressableImageLoader", [] {
    loadCount = 0;
    AllUiLoaded.Clear();
  }};
};

}  // namespace AddressableManagement
