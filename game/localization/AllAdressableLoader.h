#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/localization/LoadAdressableContent.h"

namespace Kvh::UI {
class LoadingScreenCanvas;
}

// Starts the old UI's picture loads once the loading canvas listens, and
// raises LoadAdressableContent::LoadCompleted when every one has completed.
class AllAdressableLoader : public engine::Behaviour {
 public:
  std::vector<engine::Ref<LoadAdressableContent>> adressables;
  engine::Ref<Kvh::UI::LoadingScreenCanvas> loadingPanel;

 protected:
  void Start() override;

 private:
  engine::Routine LoadAll();
  int finished_ = 0;
  int started_ = 0;
};
