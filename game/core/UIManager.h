#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// The per-scene screen switcher. So far it holds the canvases that a scene
// load switches to the loading canvas; the other screens come with the
// screen-switcher work.
class UIManager : public engine::Behaviour {
 public:
  static inline engine::Ref<UIManager> instance;

  engine::Ref<engine::GameObject> endCanvas;
  engine::Ref<engine::GameObject> skinProgressCanvas;
  engine::Ref<engine::GameObject> chestCanvas;
  engine::Ref<engine::GameObject> loadingCanvas;

  void ChestToLoadingCanvas() { Switch(chestCanvas, loadingCanvas); }
  void SkinToLoadingCanvas() { Switch(skinProgressCanvas, loadingCanvas); }
  void EndToLoadingCanvas() { Switch(endCanvas, loadingCanvas); }

 protected:
  // A second switcher destroys its own object.
  void Awake() override;

 private:
  // Turns `off` off and `on` on; an absent canvas is skipped.
  static void Switch(const engine::Ref<engine::GameObject>& off, const engine::Ref<engine::GameObject>& on);
};
