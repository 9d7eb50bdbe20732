#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/localization/AddressableImageLoader.h"

namespace Kvh::UI {
class LoadingScreenCanvas;
}

namespace AddressableManagement {

// Starts the new UI's picture loads once the loading canvas listens, and
// raises AddressableImageLoader::AllUiLoaded when every one has finished.
class AddressableLoaderManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<AddressableImageLoader>> _loaders;
  engine::Ref<Kvh::UI::LoadingScreenCanvas> loadingPanel;

 protected:
  void Start() override;

 private:
  engine::Routine LoadAll();
  int finished_ = 0;
  int started_ = 0;
};

}  // namespace AddressableManagement
