#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/RunReset.h"
#include "engine/core/SceneManager.h"

namespace Kvh::UI {

// Covers the screen while a level scene comes up. The scene's own canvas
// (canvasLoader) waits for the screen art of its UI and the runners' skins;
// the boot's canvas is kept across the load and goes once the next scene is up.
class LoadingScreenCanvas : public engine::Behaviour {
 public:
  static constexpr const char* kTimeoutSetting = "loading.timeoutSeconds";

  // True while a level's loading canvas still covers the screen.
  static bool AnyOnScreen();

  bool canvasLoader = false;
  bool newUi = true;  // waits for AllUiLoaded (new UI) or LoadCompleted (old UI)
  // Subscribed: the image loaders wait for this before they start.
  bool sub = false;

  static inline bool canvasParent = false;
  static inline bool waitCastles = false;

  void Canvasloaded();
  void CheckAllLoaded(engine::Scene scene, engine::LoadSceneMode mode);
  engine::Routine AsyncCheckAllLoaded();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline const engine::RunReset reset_{"game.LoadingScreenCanvas", [] {
    canvasParent = false;
    waitCastles = false;
  }};
};

}  // namespace Kvh::UI
