#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// Root of a UI tree. A root canvas in a screen-space mode covers the screen:
// the UI keeps its transform at the screen centre, scaled by the scale
// factor, so UI world units are screen pixels. Screen-space-camera canvases
// are laid out and hit-tested like overlays; their camera and plane
// distance are kept for a front end.
class Canvas : public Component {
 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera;
  float planeDistance = 100.f;
  int sortingOrder = 0;
  // A nested canvas draws (and is hit) by its own sorting order when set.
  bool overrideSorting = false;

  // From a CanvasScaler on the same object when there is one.
  float scaleFactor() const;
  void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1.f; }

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The sorting order this canvas draws with (its own or its root's).
  int renderOrder() const;

  // Places root canvases and runs size fitters and layout groups now.
  static void ForceUpdateCanvases();
  // Active, enabled canvases, in activation order.
  static std::vector<Canvas*> activeCanvases();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  float scaleFactor_ = 1.f;
};

}  // namespace engine
