/*
 * Answers size queries from the resolution set in code, or from the settings while none is set.
 * Both setters arrange a reset at shutdown, and Reset() empties the overrides so the settings
 * apply again.
 */
#include "engine/render/Screen.h"

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Settings.h"

namespace engine {
namespace {
struct State {
  std::optional<int> width, height;
  bool fullScreen = true;
  ScreenOrientation orientation = ScreenOrientation::Portrait;
  bool hooked = false;
};
State& S() {
  static State s;
  return s;
}
void Hook() {
  if (S().hooked) return;
  S().hooked = true;
  Application::OnShutdown("engine.render.screen", [] { Screen::Reset(); });
}
}  // namespace

// Past 16K a size is a typing error, not a screen.
int Screen::width() { return S().width ? *S().width : Settings::GetInt("screen.width", 1080, 1, 16384); }
int Screen::height() { return S().height ? *S().height : Settings::GetInt("screen.height", 1920, 1, 16384); }
float Screen::dpi() { return Settings::GetFloat("screen.dpi", 440.f, 1.f, 10000.f); }
// The safe area is the whole screen, with no insets.
Rect Screen::safeArea() { return {0.f, 0.f, static_cast<float>(width()), static_cast<float>(height())}; }

void Screen::SetResolution(int w, int h, bool full) {
  Hook();
  // Sizes below 1 become 1, so an aspect ratio never divides by zero. The upper limit used for
  // settings is not applied here.
  S().width = w < 1 ? 1 : w;
  S().height = h < 1 ? 1 : h;
  S().fullScreen = full;
}

bool Screen::fullScreen() { return S().fullScreen; }
ScreenOrientation Screen::orientation() { return S().orientation; }
void Screen::SetOrientation(ScreenOrientation o) {
  Hook();
  S().orientation = o;
}

void Screen::Reset() { S() = State{}; }

}  // namespace engine
