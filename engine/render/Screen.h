#pragma once
#include "engine/render/Rect.h"

namespace engine {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The display size in pixels. Read from the settings ("screen.width",
// "screen.height", "screen.dpi"; a portrait phone by default) unless a front
// end or test has set a resolution.
class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static Rect safeArea();
  static void SetResolution(int width, int height, bool fullScreen = true);
  static bool fullScreen();
  static ScreenOrientation orientation();
  static void SetOrientation(ScreenOrientation o);
  // Forgets what was set, back to the settings.
  static void Reset();
};

}  // namespace engine
