#pragma once
#include <functional>

#include "engine/assets/AssetHandle.h"
#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

// One picture of the old UI, loaded on demand from its reference.
class LoadAdressableContent : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> renderer;
  engine::AssetReference reference;
  bool isLoaded = false;
  engine::AssetHandle<engine::Sprite> _objOperation;

  // Finished loads since the driver started, failed ones included.
  static inline int count = 0;
  // Raised by the driver once every load it started has finished.
  static inline engine::Event<> LoadCompleted;

  // Starts the load unless it is done or there is no reference; false when
  // nothing was started. `finished` is called once the load completes,
  // whatever the outcome; the picture is shown only while this loader exists.
  bool LoadStartCanvasAssets(std::function<void()> finished = {});

 protected:
  void OnDisable() override;

 private:
  static inline const engine::RunReset reset_{"game.LoadAdressableContent", [] {
    count = 0;
    LoadCompleted.Clear();
  }};
};
